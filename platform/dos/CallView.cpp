// One API call's look at the host: the listing cache's view held open for
// the call's length (DirCache::OpenView).
#include "dos/DosMachine.h"

#include "DosState.h"

namespace platform::dos {

CallView::CallView() { FolderCache().OpenView(); }
CallView::~CallView() { FolderCache().CloseView(); }

bool StatInView(const std::string& hostPath, struct stat& info) { return FolderCache().StatInView(hostPath, info); }

}  // namespace platform::dos
