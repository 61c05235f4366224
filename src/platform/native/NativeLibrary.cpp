/*
 * Opens shared libraries with the dynamic loader, looks up their functions and records which
 * sonames were opened. Failures become NativeLibraryError carrying the loader's own reason. The
 * record is shared by all threads, so it is touched only under its lock.
 */
#include "platform/native/NativeLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <mutex>

namespace hoshi::platform::native {
namespace {

std::mutex& OpenedLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}

std::string LoaderError() {
    const char* error = dlerror();
    return error ? error : "no reason given";
}

}  // namespace

NativeLibrary::NativeLibrary(const char* soname) : soname_(soname) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        throw NativeLibraryError(soname_ + " cannot be loaded (" + LoaderError() +
                                 "); install the package that provides it");
    }
    const std::lock_guard<std::mutex> guard(OpenedLock());
    auto& opened = OpenedList();
    if (std::find(opened.begin(), opened.end(), soname_) == opened.end()) opened.push_back(soname_);
}

void* NativeLibrary::Find(const char* name) const {
    // Clears any earlier loader error, so the text reported below belongs to this lookup.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) {
        throw NativeLibraryError(soname_ + " has no function " + name + " (" + LoaderError() +
                                 "); it is older than the one the game was built with");
    }
    return address;
}

std::vector<std::string> NativeLibrary::Opened() {
    const std::lock_guard<std::mutex> guard(OpenedLock());
    return OpenedList();
}

}  // namespace hoshi::platform::native
