#pragma once

namespace hoshi::platform {

class SceneObject;

// Which touch areas met: two 3D boxes or two 2D rectangles.
enum class ContactDimension { ThreeD, TwoD };
// A solid contact, or an overlap (at least one of the two areas is a trigger).
enum class ContactKind { Solid, Overlap };
// The frame two areas first meet, every later frame they still meet, the frame they part.
enum class ContactMoment { Enter, Stay, Exit };

// One contact as seen from one of the two objects; `other` is the object met.
struct Contact {
    SceneObject* other = nullptr;
    ContactDimension dimension = ContactDimension::ThreeD;
    ContactKind kind = ContactKind::Solid;
    ContactMoment moment = ContactMoment::Enter;
};

}  // namespace hoshi::platform
