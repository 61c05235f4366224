#include "scenes/Ending3.h"

namespace hoshi {

namespace {
using Part = EndingChange::Part;
}

// The narration opens on a picture of its own; each picture change keeps its line back until
// the new picture is up.
const LabelEndingVariant Ending3::kVariant{
    .music = "BGM_ed3",
    .first = {{2, {{Part::Doly, 0, true}, {Part::Loyd, 0, false}, {Part::Face, 0, true}}},
              {3, {{Part::Face, 0, false}, {Part::Loyd, 0, true}, {Part::Doly, 0, false}}},
              {5, {{Part::Doly, 0, true}, {Part::Loyd, 0, false}, {Part::Face, 0, true}}}},
    .first_end = {{Part::Face, 0, false}},
    .narration = {{5, {{Part::DolysAlpha, 0, false}, {Part::Dolys, 1, true}}},
                  {9, {{Part::DolysAlpha, 1, false}, {Part::Loyds, 0, true}}},
                  {13, {{Part::LoydsAlpha, 0, false}, {Part::Loyds, 1, true}}},
                  {17, {{Part::LoydsAlpha, 1, false}}}},
    .narration_waits_hidden = true,
    .narration_shows_dolys = true,
    .second = {{2, {{Part::Loyd, 0, false}, {Part::Doly, 0, true}, {Part::Face, 0, true}}},
               {3, {{Part::Face, 0, false}, {Part::Face, 2, true}}}},
};

}  // namespace hoshi
