#pragma once

// The words of the traffic window's repeat in both languages: its statistics, a timeout sweep's
// table and what its status line says.

#include "CommonResources.h"

namespace repeat_strings {

// clang-format off
inline constexpr BilingualString kWords[] = {
    {IDS_REPEAT_CALLS, u"Calls", u"呼び出し"},
    {IDS_REPEAT_SUCCESSES, u"successes", u"成功"},
    {IDS_REPEAT_FAILURES, u"failures", u"失敗"},
    {IDS_REPEAT_OTHER_FAILURES, u"other failures", u"その他の失敗"},
    {IDS_REPEAT_DURATION, u"Duration", u"所要時間"},
    {IDS_REPEAT_MINIMUM, u"min", u"最小"},
    {IDS_REPEAT_MEDIAN, u"median", u"中央値"},
    {IDS_REPEAT_PERCENTILE_95, u"95th percentile", u"95 パーセンタイル"},
    {IDS_REPEAT_MAXIMUM, u"max", u"最大"},
    {IDS_REPEAT_INTERVAL, u"Interval (median)", u"間隔 (中央値)"},
    {IDS_REPEAT_CHANGES, u"Reads whose values changed", u"値が変わった読み出し"},
    {IDS_REPEAT_TIMEOUT, u"Timeout", u"タイムアウト"},
    {IDS_REPEAT_SMALLEST, u"Smallest timeout without a failure:", u"失敗のない最小のタイムアウト:"},
    {IDS_REPEAT_NONE, u"none", u"なし"},
    {IDS_REPEAT_NO_CONTEXT, u"No context: create one first", u"コンテキストがありません。先に作成してください"},
    {IDS_REPEAT_NO_LAST_CALL, u"No call to repeat: make one while this window is open", u"繰り返す呼び出しがありません。このウィンドウを開いたまま呼び出してください"},
    {IDS_REPEAT_NOT_REPEATABLE, u"is not repeated: only the data calls and modbus_set_slave are", u"は繰り返せません。繰り返せるのはデータの呼び出しと modbus_set_slave だけです"},
    {IDS_REPEAT_RUNNING, u"Repeating", u"繰り返し中"},
    {IDS_REPEAT_DONE, u"Done", u"完了"},
    {IDS_REPEAT_STOPPED, u"Stopped", u"停止しました"},
    {IDS_REPEAT_SET_BACK, u"Response timeout set back to", u"応答タイムアウトを元に戻しました:"},
};
// clang-format on

}  // namespace repeat_strings
