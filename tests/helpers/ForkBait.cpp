#include "tests/helpers/ForkBait.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testhelp {
namespace {

namespace fs = std::filesystem;

// Opens each FIFO for writing without blocking and closes it at once: a
// reader blocked opening it is let through and then reads its end.
void ReleaseReaders(const std::vector<std::string>& fifos) {
    for (const std::string& fifo : fifos) {
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
    }
}

}  // namespace

std::vector<std::string> ForkPathsBeside(const std::string& hostPath) {
    fs::path path(hostPath);
    std::string name = path.filename().string();
    fs::path dir = path.parent_path();
    return {(dir / ("._" + name)).string(), (dir / ("%" + name)).string(),
            (dir / ".AppleDouble" / name).string(), (dir / ".resource" / name).string(),
            (dir / "resource.frk" / name).string()};
}

void MakeFifos(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        fs::create_directories(fs::path(path).parent_path());
        if (mkfifo(path.c_str(), 0600) != 0) {
            std::perror(path.c_str());
            std::abort();
        }
    }
}

OpenWatch::OpenWatch(const std::vector<std::string>& paths) : paths_(paths) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const std::string& path : paths) {
        std::string folder = fs::path(path).parent_path().string();
        auto known = std::find_if(folders_.begin(), folders_.end(),
                                  [&](const auto& f) { return f.second == folder; });
        if (known != folders_.end()) continue;
        int watch = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (watch >= 0) folders_.emplace_back(watch, folder);
    }
}

OpenWatch::~OpenWatch() {
    if (fd_ >= 0) close(fd_);
}

std::vector<std::string> OpenWatch::Opened() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            p += sizeof(inotify_event) + event->len;
            if (event->len == 0) continue;
            for (const auto& folder : folders_)
                if (folder.first == event->wd) seen_.push_back((fs::path(folder.second) / event->name).string());
        }
    }
    std::vector<std::string> opened;
    for (const std::string& path : paths_)
        if (std::find(seen_.begin(), seen_.end(), path) != seen_.end()) opened.push_back(path);
    return opened;
}

bool ReturnsUnblocked(const std::vector<std::string>& fifos, const std::function<void()>& step,
                      int timeoutMs) {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::atomic<bool> blocked{false};
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (returned.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done; })) return;
        blocked = true;
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!returned.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; })) {
            if (std::chrono::steady_clock::now() > giveUp) {
                std::fprintf(stderr, "a step blocked and did not return when its FIFOs were opened\n");
                std::abort();
            }
            lock.unlock();
            ReleaseReaders(fifos);
            lock.lock();
        }
    });
    step();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_one();
    guard.join();
    return !blocked;
}

}  // namespace testhelp
