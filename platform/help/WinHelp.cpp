// WinHelp: reads the help file through the DOS view of the host's files and
// hands it to the help window; a file that cannot be read is reported in the
// engine's own message box.
#include <windows.h>

#include <cstddef>
#include <string>

#include "dos/DosMachine.h"
#include "HelpFile.h"
#include "HelpWindow.h"
#include "files/GuardedRead.h"
#include "trace/TraceLog.h"

namespace platform::help {
namespace {

// A help file is text written by hand; anything much larger is not one.
constexpr size_t kMaxHelpFile = 4 * 1024 * 1024;

enum class Read { Ok, Unreadable, TooLarge };

Read ReadHelpFile(const std::string& dosPath, std::string& text) {
    dos::Resolved r = dos::Resolve(dosPath, dos::Need::Existing);
    if (r.error || r.kind != dos::Kind::File) return Read::Unreadable;
    switch (ReadGuarded(r.host, kMaxHelpFile, text)) {
    case GuardedRead::Ok: return Read::Ok;
    case GuardedRead::TooLarge: return Read::TooLarge;
    default: return Read::Unreadable;
    }
}

// The box's text is traced, since a message box shows it only as pixels.
void Complain(HWND owner, const std::string& text) {
    int chosen = MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    if (trace::Enabled()) trace::Record("HelpMessage", {}, text, chosen);
}

// HELP_CONTEXT names a topic by number: the topic with that @context, or
// whose id is that number, else the first topic.
int TopicFor(const HelpDocument& doc, UINT command, DWORD data) {
    if (command != HELP_CONTEXT) return 0;
    int topic = doc.FindContext(data);
    return topic < 0 ? 0 : topic;
}

void TraceProblems(const HelpDocument& doc) {
    for (const std::string& p : doc.problems) trace::Record("HelpFileProblem", {}, p, 0);
}

BOOL Open(HWND window, const std::string& file, UINT command, DWORD data) {
    std::string text;
    switch (ReadHelpFile(file, text)) {
    case Read::Unreadable: Complain(window, "Cannot open help file " + file + "."); return FALSE;
    case Read::TooLarge: Complain(window, "The help file " + file + " is too large."); return FALSE;
    case Read::Ok: break;
    }
    HelpDocument doc = ParseHelp(text);
    if (trace::Enabled()) TraceProblems(doc);
    int topic = TopicFor(doc, command, data);
    if (ShowHelp(std::move(doc), topic)) return TRUE;
    Complain(window, "Not enough memory to show help.");
    return FALSE;
}

BOOL Dispatch(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    if (command == HELP_QUIT) {
        CloseHelp();
        return TRUE;
    }
    if (command != HELP_INDEX && command != HELP_CONTEXT) return FALSE;
    if (!helpFile || !*helpFile) {
        Complain(window, "No help file was named.");
        return FALSE;
    }
    return Open(window, helpFile, command, data);
}

}  // namespace
}  // namespace platform::help

BOOL WINAPI WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    BOOL result = platform::help::Dispatch(window, helpFile, command, data);
    if (platform::trace::Enabled())
        platform::trace::Record("WinHelp", {window, static_cast<long>(command),
                                            static_cast<long>(data)},
                                helpFile ? helpFile : "", result);
    return result;
}
