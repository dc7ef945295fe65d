/*
 * Supplies the Japanese text table. A constant array pairs each TextId with its Japanese wording,
 * and a formatter writes a LocalTime as a date and time with Japanese unit marks. Both are bundled
 * into the exported JapaneseTexts object. Several entries are printf-style formats that callers
 * fill in, so a translation must keep each placeholder's count, order and type: %s for text, %d
 * for an int, and %% for a literal percent sign. Entries holding \n split into two lines where
 * they are shown.
 */
#include <array>
#include <cstdio>

#include "text/Texts.h"

namespace {

// Each row binds one id to its wording. Format rows need matching arguments. For example,
// PauseShardsFormat takes four ints, two counts for the current stage and two for the whole game.
// AssistSpeedFormat turns 70 into "70%" because %% prints a single percent sign.
// DisplayWindowFormat turns 2 into the window label followed by "x2". The heading rows end with a
// space, which is kept as written.
constexpr TextEntry Entries[] = {
    {TextId::ChooseDifficulty, "難易度を 選択してください"},
    {TextId::DifficultyChangesAnyTime, "変更は いつでも 可能です"},
    {TextId::DifficultyHowToChange, "変更する 場合は 一度 この タイトル画面に 戻って"},
    {TextId::DifficultyHowToChangeEnd, "「続きから」を 選び 選択しなおしてください"},
    {TextId::DifficultyHardChanges, "HARD: 村の外の 道が 険しくなり 穴・トゲ・敵が 増えます"},

    {TextId::SlotUp, "↑ / 話す・調べる:"},
    {TextId::SlotDown, "↓ / ハイジャンプ(能力+↓):"},
    {TextId::SlotLeft, "← / 移動:"},
    {TextId::SlotRight, "→ / 移動:"},
    {TextId::SlotJump, "決定 / ジャンプ:"},
    {TextId::SlotAbility, "キャンセル / 能力:"},
    {TextId::SlotShortcutDown, "能力+↓ショートカット:"},
    {TextId::SlotShortcutUp, "能力+↑ショートカット:"},
    {TextId::SlotShortcutSide, "能力+←→ショートカット:"},
    {TextId::SlotPause, "キャンセル / ポーズ:"},
    {TextId::SlotEnter, "決定:"},
    {TextId::KeyboardHeading, "キーボード "},
    {TextId::PadHeading, "パッド "},
    {TextId::KeyboardAssigning, "キーボード 設定中"},
    {TextId::PadAssigning, "パッド 設定中"},
    {TextId::KeyConfigSwitchHelp, "←→: キーボード・パッド切り替え"},
    {TextId::KeyConfigKeysHelp, "決定キー: 設定   キャンセルキー: 戻る"},
    {TextId::KeyConfigFixedHelp, "赤字は 設定できません"},
    {TextId::KeyConfigPadHelp, "パッドは 接続されているときのみ 変更可能です"},
    {TextId::AssignKeysHelp, "重複しないように 設定するキーを 入力してください"},
    {TextId::AssignKeysFixed, "Escapeキー Enterキーは 設定できません"},
    {TextId::AssignButtonsHelp, "重複しないように 設定するボタンを 入力してください"},
    {TextId::AssignButtonsShortcuts,
     "能力の三つのショートカットは それぞれ決定キーの入力で 未設定にできます"},
    {TextId::AssignAbandonHelp, "Escapeキー: 中止して 元の設定に 戻す"},
    {TextId::LeftKeyFormat, "左%s"},
    {TextId::RightKeyFormat, "右%s"},
    {TextId::KeypadKeyFormat, "テンキー%s"},
    {TextId::ArrowLeftKey, "カーソル左"},
    {TextId::ArrowUpKey, "カーソル上"},
    {TextId::ArrowRightKey, "カーソル右"},
    {TextId::ArrowDownKey, "カーソル下"},
    {TextId::PadButtonFormat, "ボタン%d"},
    {TextId::PadButtonUnset, "未設定"},

    {TextId::OptionDisplay, "画面"},
    {TextId::OptionScaling, "拡大"},
    {TextId::OptionMusicVolume, "BGM 音量"},
    {TextId::OptionEffectsVolume, "効果音 音量"},
    {TextId::OptionPauseOnFocusLoss, "フォーカスが外れたら一時停止"},
    {TextId::OptionLanguage, "言語 / Language"},
    {TextId::OptionBack, "もどる"},
    {TextId::OptionsChooseHelp, "↑↓: 項目の選択   ←→: 変更"},
    {TextId::OptionsBackHelp, "キャンセルキー: もどる (設定を保存)"},
    {TextId::OptionsFullscreenHelp, "F11 / Alt+Enter: 全画面の切り替え"},
    {TextId::DisplayFullscreen, "フルスクリーン"},
    {TextId::DisplayWindowFormat, "ウィンドウ x%d"},
    {TextId::ScalingSmooth, "なめらか"},
    {TextId::ScalingSharp, "くっきり"},
    {TextId::SwitchOn, "オン"},
    {TextId::SwitchOff, "オフ"},
    {TextId::OptionAssist, "アシスト"},

    {TextId::AssistSpeed, "ゲームスピード"},
    {TextId::AssistNoDeaths, "無敵 (やられない)"},
    {TextId::AssistUnlimitedUses, "能力の回数無制限"},
    {TextId::AssistSpeedFormat, "%d%%"},
    {TextId::AssistEndingHelp, "アシストの使用はエンディングに表示されます"},

    {TextId::PauseDifficultyEasy, "難易度：EASY"},
    {TextId::PauseDifficultyHard, "難易度：HARD"},
    {TextId::PauseSaveTime, "セーブ日時"},
    {TextId::PauseNoSaveTime, "セーブファイルの取得に失敗しました"},
    {TextId::PauseResume, "ゲーム再開"},
    {TextId::PauseSaveToTitle, "セーブしてタイトルに戻る"},
    {TextId::PauseSaveAndQuit, "セーブしてゲームを終了する"},
    {TextId::PauseAssistOn, "アシスト使用中"},
    {TextId::PauseMap, "地図"},
    {TextId::PauseShardsFormat, "月のかけら %d / %d　全部で %d / %d"},

    {TextId::MapTitleFormat, "地図 ― %s"},
    {TextId::MapHelp, "←→: ほかの土地   キャンセルキー: もどる"},
    {TextId::StageVillage, "ヴェルデリューヌの村"},
    {TextId::StageMountain, "山の洞窟"},
    {TextId::StageForest, "風の森"},
    {TextId::StageRuins, "湖に沈んだ遺跡"},
    {TextId::StageTower, "月の塔"},
    {TextId::ShardsFormat, "月のかけら %d / %d"},

    {TextId::BlessingsFormat, "加護を受けた回数: %d回"},
    {TextId::EndingAssistUsed, "アシスト使用"},
    {TextId::EndingAllShards, "月は ふたたび 満ちた"},

    {TextId::ErrorCaption, "エラー"},
    {TextId::ConfirmCaption, "確認"},
    {TextId::OverwriteSaveQuestion,
     "以前のセーブデータがある場合は消えてしまいます\nよろしいですか?"},
    {TextId::NoSaveData, "セーブデータはありません"},
    {TextId::SaveReadError, "セーブデータ読み取り時にエラーが発生しました"},
    {TextId::SaveDataInvalid, "セーブデータが正しくありません\nゲームを開始できません"},
    {TextId::SaveWriteFailed, "savedata.datの作成に失敗しました"},
    {TextId::KeyConfigWriteFailed, "keyconfig.datの作成に失敗しました"},
    {TextId::KeyConfigInvalid, "keyconfig.datが正しくありません\nデフォルト値に設定します"},
    {TextId::SecondCopyRefused, "二重起動はできません"},
    {TextId::AnswerYes, "はい"},
    {TextId::AnswerNo, "いいえ"},
    {TextId::AnswerOk, "OK"},
};

// 2026/12/14 9時5分3秒
std::string DateTime(const LocalTime& time) {
    // 96 bytes is enough room. Six ints take at most 11 characters each, plus two slashes, a
    // space, three unit characters of a few bytes each and the terminating NUL. That comes to well
    // under 96, and snprintf truncates rather than overruns if it were ever exceeded.
    std::array<char, 96> text{};
    // %d adds no zero padding, so month 3 prints as 3 rather than 03, and minute 5 as 5. The field
    // order is fixed as year, month, day, hour, minute, second.
    std::snprintf(text.data(), text.size(), "%d/%d/%d %d時%d分%d秒", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    // Builds the std::string from the buffer up to its first NUL. The text is copied out before
    // the local array goes away.
    return text.data();
}

}  // namespace

// The only name from this file visible to other code. It ties the anonymous-namespace table and
// formatter together as the Japanese language.
const LanguageTexts JapaneseTexts{Entries, DateTime};
