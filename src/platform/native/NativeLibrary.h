#pragma once
#include <bit>
#include <stdexcept>
#include <string>
#include <vector>

namespace hoshi::platform::native {

// A library that is missing, or lacks a function we call. The text names the library (and the
// function), so a player's log says which package to install.
struct NativeLibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A shared library opened by its soname at first use instead of at start-up. SDL and its
// picture, sound and font add-ons and libcurl pull in about a hundred more libraries, which a
// headless run that draws, plays and requests nothing would otherwise load before main().
// Opened libraries stay loaded until the process ends (they keep threads and exit handlers).
class NativeLibrary {
public:
    // Throws NativeLibraryError naming `soname` and what the dynamic loader said.
    explicit NativeLibrary(const char* soname);

    // The address of the function `name`; throws NativeLibraryError naming both.
    void* Find(const char* name) const;

    // The sonames this process has opened through here, in the order first opened.
    static std::vector<std::string> Opened();

private:
    std::string soname_;
    void* handle_ = nullptr;
};

// The functions of one library, as a struct of pointers (`Api`) that `resolve` fills. Made
// once, at the first call of the library's accessor; when the library or one of its functions
// is missing, every Get() throws the same NativeLibraryError, so each caller reports it its own
// way and carries on.
template <class Api>
class NativeApi {
public:
    NativeApi(const char* soname, void (*resolve)(const NativeLibrary&, Api&)) {
        try {
            resolve(NativeLibrary(soname), api_);
        } catch (const NativeLibraryError& e) {
            error_ = e.what();
        }
    }

    const Api& Get() const {
        if (!error_.empty()) throw NativeLibraryError(error_);
        return api_;
    }

private:
    Api api_{};
    std::string error_;
};

// The two halves of an Api struct, from one list of X(prefix, name) entries: a member `name`
// of the exact type of the C function `prefix##name`, and the line that finds it.
#define HOSHI_NATIVE_MEMBER(prefix, name) decltype(&::prefix##name) name = nullptr;
#define HOSHI_NATIVE_RESOLVE(prefix, name) api.name = std::bit_cast<decltype(api.name)>(library.Find(#prefix #name));

}  // namespace hoshi::platform::native
