/*
 * Keeps a bar's texts in step with its value and target: both setTarget and value changes end in
 * refreshValues.
 */
#include "play/ChallengeProgressBar.h"

#include "data/Language.h"
#include "data/MessageFormat.h"
#include "ui/TextField.h"

namespace play {

void ChallengeProgressBar::onConstruct() {
    values_ = child<ui::TextField>(kValuesText);
    targetText_ = child<ui::TextField>(kTargetText);
    refreshValues();
}

void ChallengeProgressBar::setTarget(int target) {
    // Stored before the maximum changes, so a refresh from then on prints the new target.
    target_ = target;
    setMax(target);
    if (targetText_)
        targetText_->setText(data::FormatMessage(kNumberFormat, target));
    refreshValues();
}

// For value 12 and target 40 this gives "12/40", or "40/12" on a device in Arabic.
std::string ChallengeProgressBar::valuesText(int value, int target) {
    // The device's language decides, not the game's: it is the device that
    // lays the two numbers out.
    if (data::systemLanguage() == "Arabic")
        return data::FormatMessage(kPairFormat, target, value);
    return data::FormatMessage(kPairFormat, value, target);
}

void ChallengeProgressBar::onValueChanged() {
    refreshValues();
}

void ChallengeProgressBar::refreshValues() {
    // The cast drops the fraction, so a tween passing 12.9 still shows 12.
    if (values_)
        values_->setText(valuesText(static_cast<int>(value()), target_));
}

}  // namespace play
