#include "tests/helpers/ReferencePicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testhelp {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && out.good();
}

}  // namespace

std::string ReferenceDirBeside(const char* sourceFile) {
    std::string here = sourceFile;
    return here.substr(0, here.find_last_of('/')) + "/reference/";
}

// Read as the test program starts: test machines clear GLYVANT_* variables.
const bool kUpdating = [] {
    const char* update = std::getenv("GLYVANT_UPDATE_PICTURES");
    return update && std::string(update) == "1";
}();

bool UpdatingPictures() { return kUpdating; }

void ExpectLikeReference(const std::string& written, const std::string& reference) {
    const std::string bytes = ReadAll(written);
    if (bytes.empty()) {
        ADD_FAILURE() << "no picture was written at " << written;
        return;
    }
    if (UpdatingPictures()) {
        EXPECT_TRUE(WriteAll(reference, bytes)) << reference;
        std::remove(written.c_str());
        return;
    }
    const std::string expected = ReadAll(reference);
    if (expected.empty()) {
        ADD_FAILURE() << "no reference picture " << reference;
        return;
    }
    if (bytes == expected) {
        std::remove(written.c_str());
        return;
    }
    ADD_FAILURE() << "the screen differs from " << reference << "; look at "
                  << std::filesystem::absolute(written).string()
                  << " and, when it is right, run with GLYVANT_UPDATE_PICTURES=1";
}

}  // namespace testhelp
