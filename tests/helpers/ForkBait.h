// Bait for a font reader that looks beside a file it cannot read for the
// file's resource fork: a FIFO under each name such a reader would try, a
// watch of which of them get opened, and a guard that ends a step blocked
// opening one. A FIFO opened for reading blocks until a writer comes; the
// guard is that writer, so a step that blocks fails its test and still
// returns.
#ifndef GLYVANT_TESTS_HELPERS_FORK_BAIT_H
#define GLYVANT_TESTS_HELPERS_FORK_BAIT_H

#include <functional>
#include <string>
#include <vector>

namespace testhelp {

// The host paths beside a file under which its resource fork is looked for:
// ._NAME, %NAME, .AppleDouble/NAME, .resource/NAME and resource.frk/NAME
// (NAME/rsrc cannot exist beside a regular file NAME).
std::vector<std::string> ForkPathsBeside(const std::string& hostPath);

// Makes a FIFO at each path, and the folders on the way.
void MakeFifos(const std::vector<std::string>& paths);

// Records which of some paths are opened, by anyone, while it lives (inotify
// on their folders; an open that blocks shows once it completes).
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<std::string>& paths);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The watched paths opened so far, each once, in the order of the paths.
    std::vector<std::string> Opened();

private:
    int fd_ = -1;
    std::vector<std::string> paths_;
    std::vector<std::pair<int, std::string>> folders_;  // watch number, folder
    std::vector<std::string> seen_;
};

// Runs step on this thread. Once it has run timeoutMs without returning it
// counts as blocked: from then on each FIFO is opened for writing and closed
// again, over and over, so a reader blocked opening one gets its end of file
// and the step can go on. A step that still has not returned 20 s later
// aborts the run. True when the step returned within the time-out.
bool ReturnsUnblocked(const std::vector<std::string>& fifos, const std::function<void()>& step,
                      int timeoutMs = 5000);

}  // namespace testhelp

#endif
