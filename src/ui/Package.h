#pragma once
// UI packages: the component descriptions our layouts are made of.
//
// A package is the folder res/ui/<Package>/ with one JSON file per
// component, <Component>.json, and the package's picture files,
// <Item>.png; everything is addressed "ui://<Package>/<Item>". The format is
// written down in docs/ui-packages.md.
//
// A description is read and checked once, then kept. Anything malformed or
// unknown is an error naming the file, the component and the field; a
// description with an error is never built.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace ui {

// The checked description of component `url`, or nullptr with `error` set.
const nlohmann::json* componentDescription(const std::string& url, std::string& error);

// Makes component `url` come from `jsonText` instead of a file (tests carry
// small packages inline). Replaces an earlier text and its checked result.
void addComponentSource(const std::string& url, std::string jsonText);
// Forgets every checked description and every added source.
void clearPackages();

// Checks a description without keeping it: empty when it is sound, else
// the error (as componentDescription reports it).
std::string checkComponentText(const std::string& url, const std::string& jsonText);

}  // namespace ui
