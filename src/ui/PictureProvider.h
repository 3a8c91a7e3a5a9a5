#pragma once
// PictureProvider: where the UI finds pictures that are not files.
//
// An address "ui://Package/Item" names a picture file <Item>.png in the
// package folder res/ui/<Package>/, or, when there is no such file, a
// picture that the provider registered for the package draws. The generated
// art's provider is registered for its package by default.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace ui {

// Returns the picture for a full address, or none when it names none.
// Called on the main thread, at most once per address (results are cached).
using PictureProvider = std::function<std::optional<engine::Image>(std::string_view address)>;

// A later registration for the same package replaces the earlier one; an
// empty function removes it. Registered pictures already cached stay.
void registerPictureProvider(std::string package, PictureProvider provider);

}  // namespace ui
