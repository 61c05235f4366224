#pragma once
#include "core/SingleInstance.h"

namespace hoshi::AdExtension {

struct SingletonTag;

// The ad layer's single-instance base: like hoshi::Singleton, but it never makes an
// instance. Instance() is the instance or an existing T of the loaded scenes; with none it
// warns "<T> is nothing" and answers null.
template <class T>
class Singleton : public SingleInstance<T, SingletonTag> {
    using Base = SingleInstance<T, SingletonTag>;

public:
    static T* Instance() {
        if (T* existing = Base::Existing()) return existing;
        platform::Debug::LogWarning(Base::TypeName() + " is nothing");
        return nullptr;
    }
};

}  // namespace hoshi::AdExtension
