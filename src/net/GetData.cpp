/*
 * Encodes one pair through HttpForm, with "&" in front for appending.
 */
#include "net/GetData.h"

#include "platform/http/HttpForm.h"

namespace hoshi {

std::string GetData::Text() const { return "&" + platform::HttpForm().Add(key, value).Encode(); }

}  // namespace hoshi
