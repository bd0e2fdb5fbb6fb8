// Whether SDL's D-Bus start would fork a session bus of its own: only where
// no address is set and the runtime folder holds no bus socket of this user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "host/SessionBus.h"

namespace {

namespace fs = std::filesystem;
using platform::host::SessionBusAutolaunches;

// A runtime folder of each kind: a listening socket at bus, a plain file
// there, nothing there.
class RuntimeFolders : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/glyvant-bus-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        for (const char* kind : {"socket", "file", "empty"}) fs::create_directory(root_ / kind);
        std::ofstream(root_ / "file" / "bus") << "not a socket";
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (root_ / "socket" / "bus").string();
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override {
        if (fd_ >= 0) close(fd_);
        fs::remove_all(root_);
    }
    std::string Folder(const char* kind) const { return (root_ / kind).string(); }

    fs::path root_;
    int fd_ = -1;
};

TEST_F(RuntimeFolders, AutolaunchesOnlyWithoutAnAddressOrABusSocket) {
    struct Case {
        const char* name;
        const char* address;  // DBUS_SESSION_BUS_ADDRESS, null when unset
        const char* runtime;  // the kind of XDG_RUNTIME_DIR, null when unset
        bool autolaunches;
    };
    const Case cases[] = {
        {"an address set", "unix:path=/run/user/0/bus", nullptr, false},
        {"an empty address is an address", "", nullptr, false},
        {"an address beside a socket", "unix:path=/elsewhere", "socket", false},
        {"no address, a bus socket", nullptr, "socket", false},
        {"no address, no runtime folder", nullptr, nullptr, true},
        {"no address, a file named bus", nullptr, "file", true},
        {"no address, nothing at bus", nullptr, "empty", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string runtime = c.runtime ? Folder(c.runtime) : std::string();
        EXPECT_EQ(SessionBusAutolaunches(c.address, c.runtime ? runtime.c_str() : nullptr), c.autolaunches);
    }
    EXPECT_TRUE(SessionBusAutolaunches(nullptr, ""));
}

}  // namespace
