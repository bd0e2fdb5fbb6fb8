// Writing a whole buffer to a host file, as the platform's own files (profiles,
// font resources) are written: an injected write fault or a full disk fails
// the write before a byte lands, and interrupted writes are resumed.
#ifndef GLYVANT_PLATFORM_HOST_WRITE_H
#define GLYVANT_PLATFORM_HOST_WRITE_H

#include <string>

namespace platform {

bool WriteAllToHost(int fd, const std::string& bytes);

}  // namespace platform

#endif
