#pragma once
#include <memory>

namespace hoshi::platform {

// Shared between an object and every weak handle to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};

// Base of everything a weak handle can point at (scene objects and components).
class Tracked {
public:
    Tracked() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Tracked() { life_->alive = false; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    bool Alive() const { return life_->alive; }

protected:
    // Called when destruction is decided, before the object is torn down, so handles read
    // null during its own OnDestroy.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

// Weak handle: reads null once its target is destroyed. Use it for every reference that may
// outlive its target (listeners on process-wide services, work posted for later).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}  // NOLINT: implicit on purpose

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    // True when the handle was set and its target has since died.
    bool Expired() const { return life_ && !life_->alive; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace hoshi::platform
