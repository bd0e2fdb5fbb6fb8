#include "FreeTypeHost.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include <sys/stat.h>

#include "dos/DosMachine.h"

namespace platform::gdi {

FT_Library FreeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

namespace {

// A scalable face with a character map chosen; null (the face closed) for
// any other. Only scalable fonts can be sized freely; a bitmap-only file (a
// .pcf, say) is no font a program can add (the stock faces' strikes use
// OpenStrike).
FT_Face Scalable(FT_Face face) {
    if (!face) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        CloseFace(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

// The few files read last: a preview reads one file in several steps.
constexpr size_t kPeekedFaces = 4;

// One opened file: among the files read last (`recent`), held by sized
// views, or both; closed when neither.
struct SharedFace {
    std::string path;
    dev_t device;
    ino_t inode;
    off_t size;
    struct timespec modified;
    FT_Face face;
    bool recent = true;
    int views = 0;
};

// The open faces, the recent ones first, most recent first. Never destroyed:
// the realized fonts' cache lets go of its views at exit, after statics made
// later than it are gone.
std::deque<std::unique_ptr<SharedFace>>& Faces() {
    static auto* faces = new std::deque<std::unique_ptr<SharedFace>>;
    return *faces;
}

bool SameFile(const SharedFace& p, const struct stat& info) {
    return p.device == info.st_dev && p.inode == info.st_ino && p.size == info.st_size &&
           p.modified.tv_sec == info.st_mtim.tv_sec && p.modified.tv_nsec == info.st_mtim.tv_nsec;
}

// Closes the faces nobody holds any more.
void CloseUnheld() {
    auto& faces = Faces();
    for (auto it = faces.begin(); it != faces.end();) {
        if ((*it)->recent || (*it)->views > 0) {
            ++it;
            continue;
        }
        CloseFace((*it)->face);
        it = faces.erase(it);
    }
}

// Keeps kPeekedFaces recent faces: the least recent beyond that is let go.
void LetGoOfOldest() {
    size_t recent = 0;
    for (auto& face : Faces())
        if (face->recent && ++recent > kPeekedFaces) face->recent = false;
    CloseUnheld();
}

// The recent face of hostPath, if the path still names the file it was
// opened from: one stat, where opening the file again took three calls, and
// a preview asks for its file several times; within one call, the stat its
// resolve took (dos::StatInView).
SharedFace* StillRecent(const std::string& hostPath) {
    auto& faces = Faces();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if ((*it)->path != hostPath || !(*it)->recent) continue;
        struct stat info;
        if (!dos::StatInView(hostPath, info) || !S_ISREG(info.st_mode) || !SameFile(**it, info)) return nullptr;
        std::rotate(faces.begin(), it, std::next(it));  // the most recent now
        return faces.front().get();
    }
    return nullptr;
}

SharedFace* Peek(const std::string& hostPath) {
    if (SharedFace* kept = StillRecent(hostPath)) return kept;
    // Opened once for both: the file compared is the one read when it changed.
    GuardedFile file;
    if (OpenFontFile(hostPath, file) != GuardedRead::Ok) return nullptr;
    const struct stat info = file.Info();  // the face takes the file over
    auto& faces = Faces();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        SharedFace& f = **it;
        if (f.path != hostPath || !f.recent) continue;
        if (SameFile(f, info)) {
            std::rotate(faces.begin(), it, std::next(it));  // the most recent now
            return faces.front().get();
        }
        f.recent = false;  // the file changed: its views keep the old face
        break;
    }
    auto opened = std::make_unique<SharedFace>(
        SharedFace{hostPath, info.st_dev, info.st_ino, info.st_size, info.st_mtim, Scalable(NewFaceFrom(std::move(file), hostPath))});
    faces.push_front(std::move(opened));
    SharedFace* front = faces.front().get();
    LetGoOfOldest();
    return front;
}

SharedFace* Holding(FT_Face face) {
    for (auto& f : Faces())
        if (f->face == face) return f.get();
    return nullptr;
}

}  // namespace

FT_Face PeekFace(const std::string& hostPath) {
    SharedFace* f = Peek(hostPath);
    return f ? f->face : nullptr;
}

void ForgetPeekedFaces() {
    for (auto& f : Faces()) f->recent = false;
    CloseUnheld();
}

SizedView OpenSized(const std::string& hostPath, int ppemX, int ppemY) {
    SharedFace* f = Peek(hostPath);
    if (!f || !f->face) return {};
    FT_Size size = nullptr;
    if (FT_New_Size(f->face, &size) != 0) return {};
    FT_Activate_Size(size);
    if (ppemY > 0 && FT_Set_Pixel_Sizes(f->face, ppemX, ppemY) != 0) {
        FT_Done_Size(size);
        return {};
    }
    ++f->views;
    return {f->face, size};
}

void CloseSized(const SizedView& view) {
    if (!view.face) return;
    SharedFace* f = Holding(view.face);
    FT_Done_Size(view.size);
    if (f && --f->views == 0) CloseUnheld();
}

FT_Face OpenStrike(const std::string& hostPath) {
    FT_Face face = NewFaceAt(hostPath);  // a .pcf.gz is unpacked from the bytes too
    if (!face) return nullptr;
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes != 1 || FT_Select_Size(face, 0) != 0) {
        CloseFace(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

}  // namespace platform::gdi
