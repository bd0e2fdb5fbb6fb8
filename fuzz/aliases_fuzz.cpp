// Fuzzes the stored 8.3 aliases of a folder: each input is the alias file of
// C:\FONTS, a folder of long-named files, written whole when it starts with
// a magic of the file and otherwise after a right header, its length and
// checksum those of the input, so that the pairs themselves are fuzzed; the
// form that keeps the folder's listing too ("GVDOSNM3" and a NUL first) has
// the rest of the input, its stamp, count and entries, framed likewise. The folder is then listed through the DOS view as
// a new run lists it. An entry with no valid 8.3 name, two entries with one
// name, a name that leads to another file, a damaged file that still moves a
// name, or names that change again at the next run abort the run.
#include "fuzz/FuzzFolder.h"

#include "dos/ListingSnapshot.h"
#include "dos/StoreFile.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr char kMagic[] = "GVDOSNM2";
constexpr char kMagicOfEveryForm[] = "GVDOSNM";

// The header of the current form for pairs.
std::string HeaderFor(const FuzzFolder& folder, const std::string& pairs) {
    std::string header = std::string(kMagic) + '\0' + folder.hostDir + '\0';
    uint64_t length = pairs.size(), checksum = platform::dos::StoreChecksum(pairs);
    header.append(reinterpret_cast<const char*>(&length), sizeof length);
    header.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    return header;
}

void WriteStore(const FuzzFolder& folder, const std::string& bytes) {
    std::filesystem::create_directories(folder.store);
    std::string file = platform::dos::AliasFile(folder.store, folder.hostDir);
    FILE* f = std::fopen(file.c_str(), "wb");
    FuzzFolder::Require(f != nullptr);
    if (!bytes.empty()) FuzzFolder::Require(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    folder.Forget();
    std::string input(reinterpret_cast<const char*>(data), size);
    const std::string withListing = std::string(platform::dos::kMagicWithListing) + '\0';
    bool whole = input.compare(0, sizeof kMagicOfEveryForm - 1, kMagicOfEveryForm) == 0;
    if (input.compare(0, withListing.size(), withListing) == 0)
        WriteStore(folder, platform::dos::FramedStore(platform::dos::kMagicWithListing, folder.hostDir,
                                                      input.substr(withListing.size())));
    else
        WriteStore(folder, whole ? input : HeaderFor(folder, input) + input);
    platform::dos::StoredAliases stored;
    platform::dos::LoadAliases(folder.store, folder.hostDir, stored);
    folder.NewRun();
    const auto names = folder.Names();
    FuzzFolder::Require(names.size() == folder.files.size());
    // What cannot be read whole is not trusted: the folder is named afresh.
    if (stored.aliases.empty()) FuzzFolder::Require(names == folder.fresh);
    // The names given are kept: the next run names the folder the same.
    folder.NewRun();
    FuzzFolder::Require(folder.Names() == names);
    return 0;
}
