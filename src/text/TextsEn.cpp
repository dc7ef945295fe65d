/*
 * Supplies English words for every TextId, and the English way of writing a save's date, as
 * EnglishTexts for Texts.cpp to index. The entries are plain id and text pairs. Their order does
 * not matter, since Indexed stores each under its id, and an id left out shows as empty. Each
 * ...Format text keeps the printf conversions its callers pass. PauseShardsFormat takes four ints,
 * and AssistSpeedFormat writes a literal percent sign with %%. Arrows and the Japanese word in the
 * language option are UTF-8 like every other text.
 */
#include <array>
#include <cstdio>

#include "text/Texts.h"

namespace {

// The screens beside the title picture leave about 47 characters of the
// game's font to a line above y = 450 and 53 to y = 500; the options' values
// 15; the key configuration's labels 30.
constexpr TextEntry Entries[] = {
    {TextId::ChooseDifficulty, "Choose the difficulty."},
    {TextId::DifficultyChangesAnyTime, "You can change it later:"},
    {TextId::DifficultyHowToChange, "return to the title screen, choose Continue"},
    {TextId::DifficultyHowToChangeEnd, "and pick the difficulty again."},
    {TextId::DifficultyHardChanges,
     "HARD: beyond the village, wider pits, higher ledges, more spikes and foes."},

    {TextId::SlotUp, "↑ / Talk, enter gate:"},
    {TextId::SlotDown, "↓ / High jump (Ability+↓):"},
    {TextId::SlotLeft, "← / Walk:"},
    {TextId::SlotRight, "→ / Walk:"},
    {TextId::SlotJump, "Confirm / Jump:"},
    {TextId::SlotAbility, "Cancel / Ability:"},
    {TextId::SlotShortcutDown, "Ability+↓ shortcut:"},
    {TextId::SlotShortcutUp, "Ability+↑ shortcut:"},
    {TextId::SlotShortcutSide, "Ability+←→ shortcut:"},
    {TextId::SlotPause, "Cancel / Pause:"},
    {TextId::SlotEnter, "Confirm:"},
    {TextId::KeyboardHeading, "Keyboard"},
    {TextId::PadHeading, "Gamepad"},
    {TextId::KeyboardAssigning, "Keyboard: assigning keys"},
    {TextId::PadAssigning, "Gamepad: assigning buttons"},
    {TextId::KeyConfigSwitchHelp, "←→: switch between keyboard and gamepad"},
    {TextId::KeyConfigKeysHelp, "Confirm key: assign   Cancel key: back"},
    {TextId::KeyConfigFixedHelp, "Controls in red cannot be changed."},
    {TextId::KeyConfigPadHelp, "A gamepad can be set up only while it is connected."},
    {TextId::AssignKeysHelp, "Press a key for each action (each key once)."},
    {TextId::AssignKeysFixed, "Escape and Enter cannot be assigned."},
    {TextId::AssignButtonsHelp, "Press a button for each action (each button once)."},
    {TextId::AssignButtonsShortcuts,
     "Press the Confirm key to leave an ability shortcut unassigned."},
    {TextId::AssignAbandonHelp, "Escape: stop and keep the old controls."},
    {TextId::LeftKeyFormat, "Left %s"},
    {TextId::RightKeyFormat, "Right %s"},
    {TextId::KeypadKeyFormat, "Keypad %s"},
    {TextId::ArrowLeftKey, "Left Arrow"},
    {TextId::ArrowUpKey, "Up Arrow"},
    {TextId::ArrowRightKey, "Right Arrow"},
    {TextId::ArrowDownKey, "Down Arrow"},
    {TextId::PadButtonFormat, "Button %d"},
    {TextId::PadButtonUnset, "None"},

    {TextId::OptionDisplay, "Display"},
    {TextId::OptionScaling, "Scaling"},
    {TextId::OptionMusicVolume, "Music volume"},
    {TextId::OptionEffectsVolume, "Effects volume"},
    {TextId::OptionPauseOnFocusLoss, "Pause in the background"},
    {TextId::OptionLanguage, "言語 / Language"},
    {TextId::OptionBack, "Back"},
    {TextId::OptionsChooseHelp, "↑↓: choose   ←→: change"},
    {TextId::OptionsBackHelp, "Cancel key: back (saves the settings)"},
    {TextId::OptionsFullscreenHelp, "F11 / Alt+Enter: fullscreen on and off"},
    {TextId::DisplayFullscreen, "Fullscreen"},
    {TextId::DisplayWindowFormat, "Window x%d"},
    {TextId::ScalingSmooth, "Smooth"},
    {TextId::ScalingSharp, "Sharp"},
    {TextId::SwitchOn, "On"},
    {TextId::SwitchOff, "Off"},
    {TextId::OptionAssist, "Assist"},

    {TextId::AssistSpeed, "Game speed"},
    {TextId::AssistNoDeaths, "No deaths"},
    {TextId::AssistUnlimitedUses, "Unlimited ability uses"},
    {TextId::AssistSpeedFormat, "%d%%"},
    {TextId::AssistEndingHelp, "The ending shows that an assist was used."},

    {TextId::PauseDifficultyEasy, "Difficulty: EASY"},
    {TextId::PauseDifficultyHard, "Difficulty: HARD"},
    {TextId::PauseSaveTime, "Last saved"},
    {TextId::PauseNoSaveTime, "The save file could not be read."},
    {TextId::PauseResume, "Resume"},
    {TextId::PauseSaveToTitle, "Save and return to the title"},
    {TextId::PauseSaveAndQuit, "Save and quit"},
    {TextId::PauseAssistOn, "Assist on"},
    {TextId::PauseMap, "Map"},
    {TextId::PauseShardsFormat, "Moon shards: %d / %d here, %d / %d in all"},

    {TextId::MapTitleFormat, "Map: %s"},
    {TextId::MapHelp, "←→: other lands   Cancel key: back"},
    {TextId::StageVillage, "The Village of Verdelune"},
    {TextId::StageMountain, "The Mountain Cave"},
    {TextId::StageForest, "The Forest of Winds"},
    {TextId::StageRuins, "The Sunken Ruins"},
    {TextId::StageTower, "The Moon Tower"},
    {TextId::ShardsFormat, "Moon shards: %d / %d"},

    {TextId::BlessingsFormat, "Times revived: %d"},
    {TextId::EndingAssistUsed, "Assist used"},
    {TextId::EndingAllShards, "The moon is whole again."},

    {TextId::ErrorCaption, "Error"},
    {TextId::ConfirmCaption, "Confirm"},
    {TextId::OverwriteSaveQuestion, "Starting a new game erases your saved game.\nAre you sure?"},
    {TextId::NoSaveData, "There is no saved game."},
    {TextId::SaveReadError, "The saved game could not be read."},
    {TextId::SaveDataInvalid, "The saved game is damaged.\nIt cannot be continued."},
    {TextId::SaveWriteFailed, "The game could not be saved."},
    {TextId::KeyConfigWriteFailed, "The controls could not be saved."},
    {TextId::KeyConfigInvalid, "The saved controls are damaged.\nThe default controls are restored."},
    {TextId::SecondCopyRefused, "Verdelune is already running."},
    {TextId::AnswerYes, "Yes"},
    {TextId::AnswerNo, "No"},
    {TextId::AnswerOk, "OK"},
};

// Indexed by month - 1, so month 1 is January.
constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// 14 December 2026, 21:05:03: day, month and a 24-hour clock, as the
// scripts' British spelling goes with.
std::string DateTime(const LocalTime& time) {
    // A month outside 1 to 12 prints "?" instead of reading past the array.
    const bool knownMonth = time.month >= 1 && time.month <= 12;
    // The widest output is six ints of 11 characters each, such as -2147483648, plus "September"
    // and the 6 separator characters. That makes 81 bytes and the NUL, so 96 never truncates.
    std::array<char, 96> text{};
    // %02d pads to two digits, so hour 9 and minute 5 print as "09" and "05". The year and day
    // print unpadded.
    std::snprintf(text.data(), text.size(), "%d %s %d, %02d:%02d:%02d", time.day,
                  knownMonth ? MonthNames[static_cast<std::size_t>(time.month - 1)] : "?",
                  time.year, time.hour, time.minute, time.second);
    // Copied into a std::string before the stack buffer goes away.
    return text.data();
}

}  // namespace

const LanguageTexts EnglishTexts{Entries, DateTime};
