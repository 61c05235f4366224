/*
 * Compares the touch areas once a frame and turns what changed since the last frame into notices.
 * AdvanceLate snapshots the areas, Meet tests each pair and records it in meetings_, and whatever
 * was recorded earlier but not seen again becomes an Exit. Tell runs only after all of that,
 * because handlers may change the scene while the snapshot holds raw pointers. meetings_ is the
 * only state kept between frames.
 */
#include "platform/physics/ContactSystem.h"

#include <functional>
#include <variant>

#include "platform/frame/Engine.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/Overlap.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/DrawOrder.h"

namespace hoshi::platform {
namespace {

// The matrix is stored by columns: c = 1 reads elements 4, 5 and 6. Columns 0 to 2 are the
// object's axes in the world, scale included.
Vec3 Column(const Mat4& m, int c) { return {m.m[c * 4], m.m[c * 4 + 1], m.m[c * 4 + 2]}; }

bool HasHandler(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (dynamic_cast<ContactHandler*>(c) && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

bool AnyActiveHandler() {
    for (ContactHandler* handler : ContactHandler::All()) {
        auto* c = dynamic_cast<Component*>(handler);
        if (c && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

// One frame's snapshot of a collider. The raw pointers hold only until the first handler runs.
struct ContactSystem::Area {
    Component* collider;
    SceneObject* object;
    bool trigger;
    bool handler;
    int camera;  // 2D only
    std::variant<FlatRect, SolidBox> shape;
};

void ContactSystem::AdvanceLate(float /*dt*/) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    // Most scenes have no contact relay at all: then there is nothing to tell and nothing to end.
    if (meetings_.empty() && !AnyActiveHandler()) return;
    std::vector<Area> flat, solid;
    for (BoxCollider2D* c : engine->Scenes().FindComponents<BoxCollider2D>(false)) {
        const Vec2 size = c->EffectiveSize();
        if (!c->IsActiveAndEnabled() || size.x <= 0 || size.y <= 0) continue;
        const Mat4 m = c->Object()->WorldMatrix();
        // Half edges, not full ones: with size.x = 4 and column 0 = (2, 0, 0), hx is (4, 0, 0), so
        // the area reaches 4 to each side of its centre.
        const Vec3 hx = Column(m, 0) * (size.x / 2), hy = Column(m, 1) * (size.y / 2);
        flat.push_back({c, c->Object(), c->is_trigger, HasHandler(*c->Object()), CameraIndexOf(*c->Object()),
                        FlatRect{c->WorldCenter().xy(), {hx.xy(), hy.xy()}}});
    }
    for (BoxCollider* c : engine->Scenes().FindComponents<BoxCollider>(false)) {
        const Vec3 size = c->EffectiveSize();
        // A zero size.z is let through, unlike a zero x or y: that is a flat box, which the
        // overlap test handles.
        if (!c->IsActiveAndEnabled() || size.x == 0 || size.y == 0) continue;
        const Mat4 m = c->Object()->WorldMatrix();
        solid.push_back({c, c->Object(), c->is_trigger, HasHandler(*c->Object()), 0,
                         SolidBox{c->WorldCenter(),
                                  {Column(m, 0) * (size.x / 2), Column(m, 1) * (size.y / 2),
                                   Column(m, 2) * (size.z / 2)}}});
    }

    // Meet sets this again for pairs that still touch; those left false have parted.
    for (auto& [key, meeting] : meetings_) meeting.seen = false;
    std::vector<Notice> notices;
    for (const std::vector<Area>* areas : {&flat, &solid})
        for (std::size_t i = 0; i < areas->size(); ++i)
            for (std::size_t j = i + 1; j < areas->size(); ++j) Meet((*areas)[i], (*areas)[j], notices);

    for (auto it = meetings_.begin(); it != meetings_.end();) {
        const Meeting& m = it->second;
        if (m.seen) {
            ++it;
            continue;
        }
        Component* a = m.a.Get();
        Component* b = m.b.Get();
        if (a && b) notices.push_back({Ref<SceneObject>(a->Object()), Ref<SceneObject>(b->Object()),
                                       Contact{nullptr, m.dimension, m.kind, ContactMoment::Exit}});
        it = meetings_.erase(it);
    }
    for (const Notice& n : notices) Tell(n);
}

void ContactSystem::Meet(const Area& a, const Area& b, std::vector<Notice>& notices) {
    // The handler flags count only active handlers, so when a pair's last one is disabled the
    // meeting goes unseen and ends; enabling it again begins with Enter.
    if (a.object == b.object || (!a.handler && !b.handler)) return;
    const bool is_flat = std::holds_alternative<FlatRect>(a.shape);
    if (is_flat && a.camera != b.camera) return;
    const bool overlap = is_flat ? Overlaps(std::get<FlatRect>(a.shape), std::get<FlatRect>(b.shape))
                                 : Overlaps(std::get<SolidBox>(a.shape), std::get<SolidBox>(b.shape));
    if (!overlap) return;
    // std::less orders unrelated pointers consistently, so a pair has one key whichever area comes
    // first in the lists; two keys would turn a Stay into an Exit and an Enter.
    const Key key = std::less<const Component*>{}(a.collider, b.collider) ? Key{a.collider, b.collider}
                                                                          : Key{b.collider, a.collider};
    auto found = meetings_.find(key);
    // A stale entry (a destroyed area whose address came back) is a new meeting.
    const bool staying = found != meetings_.end() && found->second.a && found->second.b;
    // Kind and dimension are fixed when the pair meets; Stay and Exit repeat them even if
    // is_trigger changes meanwhile.
    if (!staying) {
        Meeting m{Ref<Component>(a.collider), Ref<Component>(b.collider),
                  is_flat ? ContactDimension::TwoD : ContactDimension::ThreeD,
                  a.trigger || b.trigger ? ContactKind::Overlap : ContactKind::Solid};
        found = meetings_.insert_or_assign(key, m).first;
    }
    Meeting& m = found->second;
    m.seen = true;
    notices.push_back({Ref<SceneObject>(a.object), Ref<SceneObject>(b.object),
                       Contact{nullptr, m.dimension, m.kind, staying ? ContactMoment::Stay : ContactMoment::Enter}});
}

void ContactSystem::Tell(const Notice& notice) {
    for (const auto& [self, other] : {std::pair{notice.a, notice.b}, std::pair{notice.b, notice.a}}) {
        SceneObject* object = self.Get();
        if (!object || !other.Get()) continue;
        // Handlers may add, remove or destroy components: walk weak handles.
        std::vector<Ref<Component>> handlers;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            if (dynamic_cast<ContactHandler*>(object->ComponentAt(i))) handlers.emplace_back(object->ComponentAt(i));
        for (const Ref<Component>& h : handlers) {
            Component* c = h.Get();
            // Checked again before each call, as the handler before may have disabled this one or
            // destroyed the other object.
            if (!c || !c->IsActiveAndEnabled() || !other.Get()) continue;
            Contact contact = notice.contact;
            contact.other = other.Get();
            dynamic_cast<ContactHandler*>(c)->OnContact(contact);
        }
    }
}

}  // namespace hoshi::platform
