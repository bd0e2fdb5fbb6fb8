// The directory dialog's state before it runs and the answer test of typed
// paths that end in a backslash.
#include <gtest/gtest.h>

#include "graphics/QevDirDialog.h"

namespace {

TEST(DirDialogObject, StartsWithTheTemplateAndAllFiles) {
    QevDirDialog dialog;
    EXPECT_STREQ(dialog.className, "DialogDir");
    EXPECT_STREQ(dialog.fileSpec, "*.*");
    EXPECT_STREQ(dialog.resultPath.get(), "");
    EXPECT_EQ(dialog.GetHandle(), HWND(0));
}

struct BrowseCase {
    const char* path;
    bool opened;
};

TEST(DirDialogObject, BrowsesIntoAllButARoot) {
    const BrowseCase cases[] = {
        {"c:\\fonts\\", true}, {"new\\", true}, {"\\fonts\\new\\", true},
        {"c:\\", false},       {"\\", false},
    };
    QevDirDialog dialog;
    for (const BrowseCase& c : cases) EXPECT_EQ(dialog.BrowsesInto(c.path), c.opened) << c.path;
}

}  // namespace
