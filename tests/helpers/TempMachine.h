// A fresh DOS machine for a test: a private temporary XDG data folder, no
// GLYVANT_* variables, optionally a working directory of the test's choice,
// and platform::ResetMachine() before and after. Everything is removed and the
// process's environment and working directory restored on destruction.
#ifndef GLYVANT_TESTS_TEMP_MACHINE_H
#define GLYVANT_TESTS_TEMP_MACHINE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testhelp {

class TempMachine {
public:
    // workDir: empty keeps the working directory; a relative path is taken
    // below Root() and created; an absolute one is used as it is.
    explicit TempMachine(const std::string& workDir = "");
    ~TempMachine();
    TempMachine(const TempMachine&) = delete;
    TempMachine& operator=(const TempMachine&) = delete;

    // The temporary folder (XDG_DATA_HOME points here).
    const std::string& Root() const { return root_; }
    // The host folder of drive C: ("<Root>/glyvant/c"); created by the
    // platform on first use, not by the fixture.
    std::string SystemDrive() const { return root_ + "/glyvant/c"; }
    // A path below Root() ("a/b" -> "<Root>/a/b"); absolute paths unchanged.
    std::string Host(const std::string& path) const;

    // Sets or unsets (value nullptr) a variable until the fixture ends, then
    // calls ResetMachine so the platform sees it.
    void SetEnv(const std::string& name, const char* value);
    // Changes the working directory (relative to Root()), then ResetMachine.
    void ChangeDir(const std::string& dir);

private:
    std::string root_;
    std::string oldCwd_;
    std::vector<std::pair<std::string, std::string>> savedEnv_;  // name, value
    std::vector<std::string> unsetAtEnd_;
    void Remember(const std::string& name);
};

// Host file helpers; paths are host paths. Parent folders are created.
void MakeDirs(const std::string& dir);
void WriteHostFile(const std::string& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadHostFile(const std::string& path);
bool HostExists(const std::string& path);

// A GoogleTest fixture owning a TempMachine that keeps the working directory.
class MachineTest : public ::testing::Test {
protected:
    TempMachine machine;
};

}  // namespace testhelp

#endif
