#include "scenes/Ending2.h"

namespace hoshi {

namespace {
using Part = EndingChange::Part;
}

// The first dialogue turns between the two speakers; the narration's pictures come one after
// another over the changing background and fade in pairs.
const LabelEndingVariant Ending2::kVariant{
    .music = "BGM_ed2",
    .first = {{1, {{Part::Loyd, 0, false}, {Part::Doly, 0, true}, {Part::Face, 0, true}}},
              {3, {{Part::Loyd, 0, true}, {Part::Doly, 0, false}, {Part::Face, 0, false}}},
              {4, {{Part::Loyd, 0, false}, {Part::Doly, 0, true}, {Part::Face, 1, true}}}},
    .first_end = {{Part::Face, 1, false}},
    .narration = {{2, {{Part::BackFade, 0, true}, {Part::Loyds, 0, true}}},
                  {5, {{Part::Dolys, 2, true}}},
                  {9, {{Part::DolysAlpha, 2, false}, {Part::LoydsAlpha, 0, false}, {Part::Dolys, 0, true}}},
                  {15, {{Part::Loyds, 1, true}}},
                  {19, {{Part::DolysAlpha, 0, false}, {Part::LoydsAlpha, 1, false}}}},
    .narration_waits_hidden = false,
    .narration_shows_dolys = false,
    .second = {},
};

}  // namespace hoshi
