// A folder C:\FONTS of long-named files on a fuzz machine, for the targets
// that fuzz what the DOS view keeps about a folder (its stored aliases, its
// listing snapshot): the folder's host path as the view keys it, its store
// folder, the 8.3 names it gets when named afresh, and the checks every
// listing of it must pass. Its data folder lies in memory where the host
// has a memory file system: the DOS view flushes each alias file it
// replaces to the disk, a wait on every run.
#ifndef GLYVANT_FUZZ_FUZZ_FOLDER_H
#define GLYVANT_FUZZ_FUZZ_FOLDER_H

#include "dos/AliasStore.h"
#include "dos/DosMachine.h"
#include "dos/DosName.h"
#include "fuzz/FuzzMachine.h"

#include <platform_ext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

struct FuzzFolder {
    FuzzMachine machine{"input.ttf", MemoryFolder()};
    std::string hostDir;  // canonical: the key of the folder's aliases
    std::string store;    // the stored aliases' folder
    // Long names sharing stems, own 8.3 names an alias could clash with, a
    // name that differs only in case, a blank and a dot.
    std::vector<std::string> files = {"FreeSerif.ttf", "FreeSerifBold.ttf", "FreeSerifItalic.ttf",
                                      "FREESE~1.TTF",  "SERIF.TTF",         "serif.ttf",
                                      "Read Me.txt",   "fontname1.ttf",     "a.b.c"};
    std::map<std::string, std::string> fresh;  // host name -> 8.3 name, named with nothing stored

    static void Require(bool condition) {
        if (!condition) std::abort();
    }

    // A folder of the host's memory file system to make the data folder
    // in, or /tmp when there is none to write in.
    static std::string MemoryFolder() {
        std::error_code error;
        bool usable = std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0;
        return usable ? "/dev/shm" : "/tmp";
    }

    FuzzFolder() {
        std::string folder = machine.root + "/glyvant/c/fonts";
        std::filesystem::create_directories(folder);
        for (const std::string& name : files) std::fclose(std::fopen((folder + "/" + name).c_str(), "wb"));
        hostDir = std::filesystem::canonical(folder).string();
        store = platform::dos::AliasStoreFolder();
        // A folder is taken from a snapshot only when read well after its last change.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Forget();
        fresh = Names();
        Require(fresh.size() == files.size());
    }

    // Nothing kept of any earlier run: no stored aliases, no snapshot.
    void Forget() {
        std::error_code ignored;
        std::filesystem::remove_all(store, ignored);
        NewRun();
    }

    // The machine built again, as a new run of the program finds it. Its
    // folders are each listed once and kept, not watched: the listing is
    // read and named the same, without the host's watch, which costs more
    // to set up and tear down than the rest of a run.
    static void NewRun() {
        platform::ResetMachine();
        platform::KeepFolderListings();
    }

    // The folder listed through the DOS view: host name -> 8.3 name. Every
    // entry has one valid 8.3 name of its own, and its name and its host
    // file lead to each other.
    std::map<std::string, std::string> Names() {
        std::vector<platform::dos::Listed> listed;
        Require(platform::dos::List("C:\\FONTS", listed) == 0);
        std::set<std::string> seen;
        std::map<std::string, std::string> names;
        for (const auto& entry : listed) {
            Require(platform::dos::IsDosName(entry.name) && seen.insert(entry.name).second);
            std::string host;
            Require(platform::DosToHostPath("C:\\FONTS\\" + entry.name, host));
            Require(host.compare(0, hostDir.size() + 1, hostDir + "/") == 0);
            std::string name = host.substr(hostDir.size() + 1);
            Require(name.find('/') == std::string::npos);
            std::string dos;
            Require(platform::HostToDosPath(host, dos, false) && dos == "C:\\FONTS\\" + entry.name);
            Require(names.emplace(name, entry.name).second);
        }
        return names;
    }
};

#endif
