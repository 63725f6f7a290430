#include "device_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace brantor::sim {
namespace {

std::string LinkTarget(const std::string& path) {
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

std::runtime_error Failure(const std::string& what, const std::string& path) {
    return std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

// A constructor that throws leaves no object, so nothing is removed for it at the end.
DeviceLink::DeviceLink(std::string path, std::string target)
    : path_(std::move(path)), target_(std::move(target)) {
    if (path_.empty()) return;
    struct stat existing {};
    if (::lstat(path_.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode))
        throw std::runtime_error("will not replace " + path_ + ": it is no symbolic link");
    // Made beside the path and renamed over it, so the path never stands without a link.
    const std::string fresh = path_ + ".new-" + std::to_string(::getpid());
    ::unlink(fresh.c_str());
    if (::symlink(target_.c_str(), fresh.c_str()) != 0) throw Failure("make the link", fresh);
    if (::rename(fresh.c_str(), path_.c_str()) != 0) {
        const std::runtime_error failure = Failure("make the link", path_);
        ::unlink(fresh.c_str());
        throw failure;
    }
}

DeviceLink::~DeviceLink() {
    if (!path_.empty() && LinkTarget(path_) == target_) ::unlink(path_.c_str());
}

}  // namespace brantor::sim
