#pragma once

// Every text the game shows, by what it says. Each language's table
// (TextsJa.cpp, TextsEn.cpp) gives each one its words; texts named ...Format
// are printf formats whose conversions are the same in every language.
enum class TextId {
    // The difficulty screen.
    ChooseDifficulty,
    DifficultyChangesAnyTime,
    DifficultyHowToChange,
    DifficultyHowToChangeEnd,
    DifficultyHardChanges,

    // The key configuration screen: the rows, in the order of the buttons.
    SlotUp,
    SlotDown,
    SlotLeft,
    SlotRight,
    SlotJump,
    SlotAbility,
    SlotShortcutDown,
    SlotShortcutUp,
    SlotShortcutSide,
    SlotPause,
    SlotEnter,
    // Its headings and notices.
    KeyboardHeading,
    PadHeading,
    KeyboardAssigning,
    PadAssigning,
    KeyConfigSwitchHelp,
    KeyConfigKeysHelp,
    KeyConfigFixedHelp,
    KeyConfigPadHelp,
    AssignKeysHelp,
    AssignKeysFixed,
    AssignButtonsHelp,
    AssignButtonsShortcuts,
    AssignAbandonHelp,
    // Key and button names that are words.
    LeftKeyFormat,
    RightKeyFormat,
    KeypadKeyFormat,
    ArrowLeftKey,
    ArrowUpKey,
    ArrowRightKey,
    ArrowDownKey,
    PadButtonFormat,
    PadButtonUnset,

    // The options screen.
    OptionDisplay,
    OptionScaling,
    OptionMusicVolume,
    OptionEffectsVolume,
    OptionPauseOnFocusLoss,
    OptionLanguage,
    OptionBack,
    OptionsChooseHelp,
    OptionsBackHelp,
    OptionsFullscreenHelp,
    DisplayFullscreen,
    DisplayWindowFormat,
    ScalingSmooth,
    ScalingSharp,
    SwitchOn,
    SwitchOff,
    OptionAssist,

    // The assist page of the options screen.
    AssistSpeed,
    AssistNoDeaths,
    AssistUnlimitedUses,
    AssistSpeedFormat,
    AssistEndingHelp,

    // The pause menu.
    PauseDifficultyEasy,
    PauseDifficultyHard,
    PauseSaveTime,
    PauseNoSaveTime,
    PauseResume,
    PauseSaveToTitle,
    PauseSaveAndQuit,
    PauseAssistOn,
    PauseMap,
    PauseShardsFormat,

    // The map screen.
    MapTitleFormat,
    MapHelp,
    StageVillage,
    StageMountain,
    StageForest,
    StageRuins,
    StageTower,
    // The map and the ending: the moon shards found of those there are.
    ShardsFormat,

    // The ending.
    BlessingsFormat,
    EndingAssistUsed,
    EndingAllShards,

    // Message boxes: captions, messages and buttons.
    ErrorCaption,
    ConfirmCaption,
    OverwriteSaveQuestion,
    NoSaveData,
    SaveReadError,
    SaveDataInvalid,
    SaveWriteFailed,
    KeyConfigWriteFailed,
    KeyConfigInvalid,
    SecondCopyRefused,
    AnswerYes,
    AnswerNo,
    AnswerOk,

    Count
};

inline constexpr int TextIdCount = static_cast<int>(TextId::Count);
