#pragma once
// The shell's windows reach the content helpers under their first names.

#include "shell/WindowContent.h"

namespace shell::internal {

using shell::findChildren;
using shell::initFullScreenModal;
using shell::message;
using shell::MessageText;
using shell::setContentFrom;
using shell::setMessageTexts;

}  // namespace shell::internal
