#pragma once

// The traffic window's diagnoses in both languages: the heading of their column, and one sentence
// for each kind of diagnosis, in the kinds' order, their string IDs counting up from
// IDS_DIAGNOSIS_FIRST. A sentence says what
// the call's evidence shows and names candidates for what it cannot see; %1 to %4 stand for the
// numbers its diagnosis names.

#include <array>
#include <iterator>

#include "CommonResources.h"

namespace diagnosis_sentences {

struct Sentence {
    const WCHAR* english;
    const WCHAR* japanese;
};

// clang-format off
inline constexpr Sentence kSentences[] = {
    // The address outside the 16 bits a request carries.
    {u"The start address %1 lies outside 0-65535, the addresses a request can carry: the call was not made.",
     u"開始アドレス %1 は要求で送れる 0～65535 の範囲外です。呼び出しは行われていません。"},
    // The count outside what one request of the function carries.
    {u"The count %1 lies outside 1-%2, what one request of this function carries: the request was not sent.",
     u"個数 %1 は、この機能の 1 回の要求で送れる 1～%2 の範囲外です。要求は送信されていません。"},
    // A slave ID modbus_set_slave refuses.
    {u"libmodbus refuses slave ID %1: it takes 0 to 247 (0 addresses every slave at once), and over TCP also 255.",
     u"libmodbus はスレーブ ID %1 を受け付けません。受け付けるのは 0～247（0 は全スレーブへの一斉送信）、TCP ではさらに 255 です。"},
    // An RTU data call before modbus_set_slave.
    {u"This context has no slave ID yet: click modbus_set_slave first. The request was not sent.",
     u"このコンテキストにはまだスレーブ ID がありません。先に modbus_set_slave をクリックしてください。要求は送信されていません。"},
    // No context.
    {u"There is no context to call this on: none was created yet, or it was freed. Create one first.",
     u"呼び出し先のコンテキストがありません。まだ作成されていないか、解放されています。先に作成してください。"},
    // Not connected.
    {u"The request was not sent: the context is not connected. Click modbus_connect first.",
     u"要求は送信されていません。コンテキストが接続されていません。先に modbus_connect をクリックしてください。"},
    // A refused connect.
    {u"The connection was refused: nothing listens at that address and port. Check that the device or server runs and which port it serves; a firewall can refuse too.",
     u"接続が拒否されました。そのアドレスとポートで待ち受けているものがありません。機器やサーバーが動作しているか、どのポートで待ち受けているかを確認してください。ファイアウォールが拒否している場合もあります。"},
    // A reset connection or a broken pipe.
    {u"The device closed the connection (reset or broken pipe). Candidates: it allows fewer clients than are connected, or it closes idle connections. Click modbus_close, then modbus_connect.",
     u"機器が接続を閉じました（リセットまたはパイプ切断）。候補: 同時に接続できるクライアント数の上限、無通信時の切断。modbus_close の後に modbus_connect をクリックしてください。"},
    // Nothing came back over TCP.
    {u"No byte came back within the response timeout (%1 ms), though the connection is up. Candidates: the unit ID, or a gateway's serial side (its rate, parity, wiring, the device behind it).",
     u"接続は確立していますが、応答タイムアウト（%1 ms）以内に 1 バイトも返りませんでした。候補: ユニット ID、ゲートウェイのシリアル側（通信速度、パリティ、配線、その先の機器）。"},
    // Nothing came back over RTU.
    {u"No byte came back within the response timeout (%1 ms). Candidates: the port, the rate, parity and stop bits, the slave ID, the wiring (A and B swapped), the RS-485 adapter's direction control.",
     u"応答タイムアウト（%1 ms）以内に 1 バイトも返りませんでした。候補: ポート、通信速度・パリティ・ストップビット、スレーブ ID、配線（A と B の逆）、RS-485 アダプタの送受信切り替え。"},
    // A broadcast, which libmodbus waits on.
    {u"The request went to slave 0, a broadcast, which no slave answers; libmodbus 3.1.6 waits for a reply all the same, so this time-out says nothing: the slaves may have carried the request out.",
     u"要求はスレーブ 0（一斉送信）宛てで、一斉送信にはどのスレーブも応答しません。libmodbus 3.1.6 はそれでも応答を待つため、このタイムアウトは何も示しません。スレーブは要求を実行している可能性があります。"},
    // A late reply.
    {u"%1 bytes came back after the call had timed out, within %2 ms of the request, where the response timeout is %3 ms: the device is slow, not absent. A response timeout above %2 ms (%4 ms, say) would catch the reply.",
     u"呼び出しのタイムアウト後に %1 バイトが返りました。要求から %2 ms 以内で、応答タイムアウトは %3 ms です。機器は応答が遅いだけで、存在します。%2 ms より長い応答タイムアウト（例えば %4 ms）なら応答を受け取れます。"},
    // A partial reply.
    {u"Only %1 bytes of the reply came, then no more within %2 ms: raise the byte timeout. If the reply stops at the same place again, the device cuts it short.",
     u"応答は %1 バイトだけ届き、その後 %2 ms 以内に続きが来ませんでした。バイト間タイムアウトを長くしてください。毎回同じ位置で途切れる場合は、機器が応答を途中で切っています。"},
    // A bad CRC or bytes that do not frame, over RTU.
    {u"The reply does not check (a bad CRC, or bytes that do not frame). First candidate: the rate or parity differ from the device's; then noise on the line, or the RS-485 direction turnaround cutting the reply's first bytes.",
     u"応答が検査に通りません（CRC 不一致、またはフレームにならないバイト列）。第一候補: 通信速度またはパリティが機器の設定と違う。次に回線のノイズ、RS-485 の送受信切り替えの遅れによる先頭バイトの欠落。"},
    // A function code libmodbus's RTU reader does not know.
    {u"The reply's function code reads %1 where %2 was asked, a code libmodbus 3.1.6 does not know: its RTU reader then stops one byte after the function code, so the error it gives may not describe the bytes. First candidate: the rate or parity differ from the device's; then noise.",
     u"応答の機能コードは %1 で、要求は %2 でした。libmodbus 3.1.6 はこのコードを知らないため、RTU の受信処理は機能コードの 1 バイト後で読むのをやめます。そのためエラーがバイト列を正しく表していない場合があります。第一候補: 通信速度またはパリティが機器の設定と違う。次にノイズ。"},
    // A whole reply that checks but answers otherwise.
    {u"A whole reply came that checks, but libmodbus did not take it as the answer to this request: its function, transaction or count of values differs from what was asked. Compare the two frames with the device's documentation of this function.",
     u"検査に通る完全な応答が返りましたが、libmodbus はこの要求への応答と認めませんでした。機能コード、トランザクション、または値の個数が要求と異なります。2 つのフレームを、この機能についての機器の説明書と比べてください。"},
    // An echo of the request.
    {u"What came back begins as the request went out: the adapter hears its own transmission (an RS-485 echo). Turn the adapter's echo off, or check its direction control.",
     u"返ってきたバイト列は送信した要求と同じ内容で始まります。アダプタが自分の送信を受信しています（RS-485 のエコー）。アダプタのエコーを止めるか、送受信切り替えを確認してください。"},
    // A reply from another slave.
    {u"A whole reply came from slave %1, not from slave %2 as asked: another device answered as well, or this device's ID is %1.",
     u"完全な応答がスレーブ %1 から返りました。要求したのはスレーブ %2 です。別の機器も応答したか、この機器の ID が %1 です。"},
    // A TCP reply from another unit, which libmodbus takes.
    {u"The reply names unit %1, not unit %2 as asked; libmodbus does not compare a TCP reply's unit ID and took the values: check that they come from the device meant.",
     u"応答のユニット ID は %1 で、要求した %2 ではありません。libmodbus は TCP 応答のユニット ID を照合せずに値を受け取りました。目的の機器からの値か確認してください。"},
    // Stale bytes the flush before the call discarded.
    {u"Before this request %1 unread bytes waited on the line or connection, and were discarded: a late reply to an earlier request, bytes after an earlier reply, or a device that sends unasked.",
     u"この要求の前に未読のバイトが %1 バイトあり、破棄されました。前の要求への遅れた応答、前の応答の後に続いたバイト、または要求なしに送信する機器です。"},
    // Exception 1.
    {u"Exception 1: the device does not offer this function (or not in its present state).",
     u"例外 1: 機器はこの機能に対応していません（または現在の状態では受け付けません）。"},
    // Exception 2 for a block.
    {u"Exception 2: the addresses %1 to %2 reach outside the device's map, or the block spans a gap in it. Try the first one alone (address %1), then smaller blocks; check too whether the device's documentation counts from 1.",
     u"例外 2: アドレス %1～%2 が機器のマップの範囲外にかかっているか、ブロックがマップの隙間をまたいでいます。まず先頭のアドレス %1 だけで試し、次に小さなブロックで試してください。機器の説明書のアドレスが 1 から数えていないかも確認してください。"},
    // Exception 2 for one address.
    {u"Exception 2: address %1 is not in the device's map. Check its register list, and whether its documentation counts from 1.",
     u"例外 2: アドレス %1 は機器のマップにありません。機器のレジスタ一覧と、説明書のアドレスが 1 から数えていないかを確認してください。"},
    // Exception 3.
    {u"Exception 3: the device does not accept a value in this request: the value written, or the count asked.",
     u"例外 3: 機器はこの要求の値（書き込む値、または要求した個数）を受け付けません。"},
    // Exception 4.
    {u"Exception 4: the device failed while carrying out the request; its own diagnostics may say why.",
     u"例外 4: 機器が要求の実行中に失敗しました。原因は機器自身の診断機能で分かる場合があります。"},
    // Exceptions 5 and 7.
    {u"Exception %1: the device is busy with a long request (5: it took this one and works on it; 7: it refuses it). Try again later.",
     u"例外 %1: 機器は時間のかかる処理中です（5: 要求を受け付けて処理中、7: 要求を拒否）。後でもう一度試してください。"},
    // Exception 6.
    {u"Exception 6: the device is busy with another request. Try again later.",
     u"例外 6: 機器は別の要求を処理中です。後でもう一度試してください。"},
    // Exception 10.
    {u"Exception 10: the gateway has no path to the target. Check the unit ID and the gateway's routing.",
     u"例外 10: ゲートウェイに宛先への経路がありません。ユニット ID とゲートウェイの経路設定を確認してください。"},
    // Exception 11.
    {u"Exception 11: the gateway got no answer from the target device. Check the unit ID and the gateway's serial side (rate, parity, wiring, the device).",
     u"例外 11: ゲートウェイは宛先の機器から応答を得られませんでした。ユニット ID とゲートウェイのシリアル側（通信速度、パリティ、配線、機器）を確認してください。"},
    // Any other exception code.
    {u"The device answered with exception %1, for which this program knows no common cause: see the device's documentation.",
     u"機器は例外 %1 で応答しました。このプログラムには一般的な原因が分かりません。機器の説明書を参照してください。"},
};
// clang-format on

inline constexpr std::size_t kCount = std::size(kSentences);

template <std::size_t... I>
constexpr std::array<BilingualString, kCount> Numbered(std::index_sequence<I...>) {
    return {{{IDS_DIAGNOSIS_FIRST + static_cast<UINT>(I), kSentences[I].english,
              kSentences[I].japanese}...}};
}

// The sentences as string resources, numbered in order, and the traffic list's column of them
// under its heading.
inline constexpr std::array<BilingualString, kCount> kStrings =
    Numbered(std::make_index_sequence<kCount>{});
inline constexpr BilingualString kHeading[] = {
    {IDS_WORD_DIAGNOSIS_HEADER, u"Diagnosis", u"診断"},
};

}  // namespace diagnosis_sentences
