// Platform services outside Windows 3.1, for tests and tools only (never for
// program code): restarting the task's machine, host path translation, the
// call trace, fault injection and the test clock.
#ifndef GLYVANT_PLATFORM_EXT_H
#define GLYVANT_PLATFORM_EXT_H

#include <windows.h>

#include <string>
#include <vector>

namespace platform {

// Throws away the task's machine (drive map, current directories, open files,
// memory blocks, faults, environment) and builds it again from the host
// environment and working directory on next use. Tests call it after changing
// XDG_DATA_HOME, GLYVANT_* variables or the working directory.
void ResetMachine();

// Host path -> DOS path under the drive map. With mapDeep, a directory whose
// DOS path would exceed DOS's limits gets a drive letter of its own (the first
// free one from D:), so that every readable host file has a DOS path.
// Returns false when the file lies on no drive or cannot be named in DOS.
bool HostToDosPath(const std::string& hostPath, std::string& dosPath, bool mapDeep);

// DOS path -> host path, as the file calls resolve it. False with a DOS error
// code when it does not resolve.
bool DosToHostPath(const std::string& dosPath, std::string& hostPath, int* dosError = nullptr);

// For one-shot tools: each host folder is listed once, when first needed, and
// the listing kept for the rest of the process (until ResetMachine), instead
// of watching folders for changes. Files the program makes, renames or
// deletes through the file calls are still seen at once; changes made by
// other processes after a folder was listed are not. Spares the watching's
// set-up, a system call per path translation and its tear-down at exit.
void KeepFolderListings();

// For tools that only read: the machine, when next built, makes no folder of
// its own (neither the system drive's nor the user's font folder); a drive
// whose folder is missing when the machine is built is not ready until it is
// built again (the folder is not looked for on every path). For the rest of
// the process.
void MakeNoFolders();

// The host folder behind a drive letter; empty when the letter is not mapped.
std::string DriveRoot(char letter);

// Removes what killed runs left of the platform's temporary files (their
// making process no longer runs) in the Windows, system and TEMP directories,
// beside the stored aliases, in the data folder and in every folder recorded
// there as one a process made temporary files in, as the task start-up does
// before WinMain.
void RemoveStaleTempFiles();

// When the task will show its windows on the sdl host, starts opening the
// display on a thread of its own (SDL's start, the window made hidden), so
// that it overlaps the program's own start; the first window shown waits for
// it and shows the host's window. The task start-up calls it before WinMain.
void StartOpeningHost();

// ---- The task's command line ------------------------------------------------------
// What the task start-up makes of the process's host arguments.
struct TaskArguments {
    // -1: run the program with commandLine; otherwise exit at once with this
    // status, out printed on stdout and err on stderr.
    int exitStatus = -1;
    std::string commandLine;  // the DOS path of the one argument, or empty
    std::string out, err;
};
// --help and --version give usage or version (status 0) without building the
// machine. One argument, a host path of an existing file or folder, gives its
// DOS path under the drive map; a folder too deep for DOS, or a file in one,
// gets a drive of its own, as the start folder does. An unknown option, a
// second argument, a path that is not there, is neither a file nor a folder
// or lies on no drive gives status 2 and a message naming it. "--" ends the
// options.
// A program that takes no path (takesPath false) refuses any argument but
// the options.
TaskArguments ReadTaskArguments(int argc, const char* const* argv, const std::string& usage,
                                const std::string& version, bool takesPath = true);

// ---- Test clock -----------------------------------------------------------------
// Under the offscreen host the task's clock (GetTickCount, message times,
// double clicks, timers, the caret's blink, the scroll bars' repeat) is a test
// clock: it stands still except as a test moves it (and 10 ms with each input
// event the driver injects), and no wait of the queue moves it. A test steps
// through time with this call, without sleeping; what came due is served at
// the next PeekMessage.
void AdvanceTestClock(unsigned ms);

// ---- Call trace ---------------------------------------------------------------
// One entry per traced platform call: its published name, its integer
// arguments in order, a text argument (a path, a section/key) and the result.
struct TraceEntry {
    std::string call;
    std::vector<long> args;
    std::string text;
    long result = 0;
};

void TraceStart();  // clears the trace and starts recording
void TraceStop();
const std::vector<TraceEntry>& Trace();
// Number of recorded calls with this name.
size_t TraceCount(const std::string& call);

// ---- Fault injection ------------------------------------------------------------
enum class Fault {
    NextAllocation,  // the next GlobalAlloc returns 0
    NextWrite,       // the next file write fails (HFILE_ERROR / profile write FALSE)
    DiskFull,        // from now on writes store nothing and report a short write
    NextWindowCreation,  // the next CreateWindowEx fails
    NextFontResource,    // the next font-resource call fails
};
void InjectFault(Fault fault);
// Marks a drive (letter) not ready, or ready again.
void SetDriveNotReady(char letter, bool notReady);
// Clears every injected fault and not-ready mark.
void ClearFaults();

// ---- Kill hook ------------------------------------------------------------------
// The platform counts its file-changing host steps: creating a file, each
// write call of a whole-file write or _lwrite, an fsync (of a file or a
// folder), a link or rename, an unlink, a truncate. KillAtStep(n) starts the
// count again and kills the process with SIGKILL just before the nth step
// from now (0: never), as GLYVANT_KILL_AT=N does from the process's start.
// GLYVANT_KILL_STEPS=FILE appends a line "N what host-path" to FILE for each
// step (the one killed before included), "what" one of create, write, fsync,
// link, rename, unlink, truncate. Both variables are read at the first step
// and again after ResetMachine.
void KillAtStep(int n);
// The steps taken since the start or the last KillAtStep.
int FileStepsSoFar();

}  // namespace platform

#endif
