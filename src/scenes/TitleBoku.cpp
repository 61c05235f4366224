/*
 * Makes the figure hop once per tap. OnBoku turns the touch area off, plays "jump" and raises
 * isanima; BokuAnimaEnd undoes all three, so without that call the figure stays deaf to taps.
 */
#include "scenes/TitleBoku.h"

#include "platform/space/BoxCollider2D.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animator.h"

namespace hoshi {

void TitleBoku::Describe(platform::TypeBuilder<TitleBoku>& t) {
    t.field("boku", &TitleBoku::boku);
    t.op("OnBoku", &TitleBoku::OnBoku);
    t.op("BokuAnimaEnd", &TitleBoku::BokuAnimaEnd);
}

bool TitleBoku::SetTouchable(bool touchable) {
    if (!boku) {
        platform::Debug::Log("TitleBoku on " + Object()->Path() + " has no boku: the figure does not move");
        return false;
    }
    if (auto* area = boku->Object()->GetComponent<platform::BoxCollider2D>()) area->SetEnabled(touchable);
    return true;
}

void TitleBoku::OnBoku() {
    // isanima is tested first, so a repeated call leaves the touch area alone; a missing figure
    // leaves isanima down.
    if (isanima || !SetTouchable(false)) return;
    boku->Play("jump");
    isanima = true;
}

void TitleBoku::BokuAnimaEnd() {
    if (!SetTouchable(true)) return;
    boku->Play("wait");
    isanima = false;
}

}  // namespace hoshi
