#pragma once
// A file written whole or not at all: the contents go to a temporary file beside the target,
// which is renamed over it only once everything is on the disk, so a failed write (a full
// disk, no permission, a directory of that name) never destroys the old file.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The temporary file is the target's name with ".TMP." and six characters of its own added,
// so that runs writing one target side by side each rename their own file. A symbolic link is
// followed to the file it names, which is replaced beside itself; a target that is not a
// regular file (a device such as /dev/null, a pipe) is written in place; a file the user may
// not write is refused. The new file keeps the old one's permissions, or gets what a file
// created under the umask would. On failure, message (UTF-8) tells the step
// that failed and why; the target is as it was.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents, std::string& message);

}  // namespace platform
