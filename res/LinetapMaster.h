/*
 * Holds one table from which both language versions of a dialog are made, with the resizing record
 * and height that belong to it. InLanguage turns the rows into plain controls for one language,
 * and GrowingWithTheWindow reads the same rows to make the record, so entry i describes control i.
 * A row's Japanese text and place are optional and replace the English ones separately: the COM
 * port label changes its text and stays at {19, 22, 32, 8}, while the first Start Address label
 * also moves from (19, 120) to (18, 119). Adding or removing a row means changing the asserted
 * count as well.
 */
#pragma once

// Linetap's master window in both languages, in template order (which is also the tab
// order): the link and slave frames, the eight function-code frames and the Return Code row; and
// its resizing record.

#include <iterator>

#include "CommonResources.h"

namespace linetap_master {

using namespace rc;

// clang-format off
inline constexpr BilingualControl kControls[] = {
    {PushButton(u"modbus_new_rtu", IDC_BTN_NEW, {298, 15, 86, 20})},
    {PushButton(u"modbus_connect", IDC_BTN_CONNECT, {298, 86, 86, 20})},
    {PushButton(u"modbus_close", IDC_BTN_CLOSE, {298, 515, 86, 20})},
    {LText(u"COM Port:", {19, 22, 32, 8}), u"COMポート:", {}},
    {LText(u"Baudrate:", {114, 23, 29, 8}), u"ボーレート:", {}},
    {LText(u"Start Address:", {19, 120, 43, 8}), u"スタートアドレス:", {18, 119, 43, 8}},
    {LText(u"Start Address:", {18, 319, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Send Data(Bin):", {18, 336, 54, 8}), u"送信データ(2進数):", {}},
    {LText(u"Recieve Data(Bin):", {18, 136, 58, 8}), u"受信データ(2進数):", {18, 136, 54, 8}},
    {LText(u"Return Code:", {22, 522, 52, 8}), u"戻り値:", {22, 522, 20, 8}},
    {EditText(IDC_EDIT_RB_ADDR, {80, 116, 39, 14})},
    {EditText(IDC_EDIT_RB_NB, {174, 115, 39, 14})},
    {EditText(IDC_EDIT_WB_ADDR, {80, 316, 39, 14})},
    {EditText(IDC_EDIT_WB_DATA, {80, 333, 210, 14})},
    {EditText(IDC_EDIT_RB_DATA, {80, 133, 211, 14})},
    {EditText(IDC_EDIT_RETURN, {78, 519, 211, 14})},
    {GroupBox(u"ReadCoils (FC1)", {7, 106, 389, 48})},
    {GroupBox(u"ReadDiscreteInputs (FC2)", {7, 155, 389, 48})},
    {LText(u"Start Address:", {20, 169, 43, 8}), u"スタートアドレス:", {18, 166, 43, 8}},
    {EditText(IDC_EDIT_RIB_ADDR, {80, 165, 39, 14})},
    {EditText(IDC_EDIT_RIB_NB, {174, 164, 39, 14})},
    {LText(u"Length:", {148, 167, 22, 8}), u"長さ:", {148, 167, 14, 8}},
    {EditText(IDC_EDIT_RIB_DATA, {80, 182, 211, 14})},
    {LText(u"Recieve Data(Bin):", {20, 185, 56, 8}), u"受信データ(2進数):", {18, 185, 54, 8}},
    {GroupBox(u"ReadHoldingRegisters (FC3)", {7, 205, 389, 48})},
    {LText(u"Start Address:", {19, 219, 43, 8}), u"スタートアドレス:", {18, 218, 43, 8}},
    {EditText(IDC_EDIT_RR_ADDR, {80, 215, 39, 14})},
    {EditText(IDC_EDIT_RR_NB, {174, 214, 39, 14})},
    {LText(u"Length:", {148, 217, 22, 8}), u"長さ:", {148, 217, 14, 8}},
    {EditText(IDC_EDIT_RR_DATA, {80, 232, 211, 14})},
    {LText(u"Revieve Data(Hex):", {18, 235, 57, 8}), u"受信データ(16進数):", {}},
    {GroupBox(u"ReadInputRegisters (FC4)", {7, 256, 389, 48})},
    {LText(u"Start Address:", {18, 269, 43, 8}), u"スタートアドレス:", {18, 268, 43, 8}},
    {EditText(IDC_EDIT_RIR_ADDR, {80, 266, 39, 14})},
    {EditText(IDC_EDIT_RIR_NB, {174, 266, 39, 14})},
    {LText(u"Length:", {148, 268, 23, 8}), u"長さ:", {148, 268, 14, 8}},
    {EditText(IDC_EDIT_RIR_DATA, {80, 283, 211, 14})},
    {LText(u"Revieve Data(Hex):", {18, 286, 57, 8}), u"受信データ(16進数):", {18, 287, 57, 8}},
    {GroupBox(u"WriteSingleCoil (FC5)", {7, 306, 389, 48})},
    {LText(u"Start Address:", {18, 370, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Send Data(Hex):", {18, 387, 57, 8}), u"送信データ(16進数):", {}},
    {EditText(IDC_EDIT_WR_ADDR, {80, 367, 39, 14})},
    {EditText(IDC_EDIT_WR_DATA, {80, 384, 210, 14})},
    {GroupBox(u"WriteSingleRegister (FC6)", {7, 357, 389, 48})},
    {PushButton(u"modbus_free", IDC_BTN_FREE, {298, 539, 86, 20}, BS_CENTER)},
    {PushButton(u"modbus_read_bits", IDC_BTN_READ_BITS, {298, 130, 86, 20})},
    {PushButton(u"modbus_read_input_bits", IDC_BTN_READ_INPUT_BITS, {298, 179, 86, 20})},
    {PushButton(u"modbus_read_registers", IDC_BTN_READ_REGISTERS, {298, 229, 86, 20})},
    {PushButton(u"modbus_read_input_registers", IDC_BTN_READ_INPUT_REGISTERS, {298, 280, 86, 20})},
    {PushButton(u"modbus_write_bit", IDC_BTN_WRITE_BIT, {298, 330, 86, 20})},
    {PushButton(u"modbus_write_register", IDC_BTN_WRITE_REGISTER, {298, 381, 86, 20})},
    {LText(u"Start Address:", {18, 422, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Length:", {150, 422, 23, 8}), u"長さ:", {150, 422, 14, 8}},
    {LText(u"Send Data(Bin):", {18, 438, 54, 8}), u"送信データ(2進数):", {}},
    {EditText(IDC_EDIT_WBS_ADDR, {80, 418, 39, 14})},
    {EditText(IDC_EDIT_WBS_NB, {174, 418, 39, 14})},
    {EditText(IDC_EDIT_WBS_DATA, {80, 436, 210, 14})},
    {GroupBox(u"WriteMultipleCoils (FC15)", {7, 408, 389, 50})},
    {PushButton(u"modbus_write_bits", IDC_BTN_WRITE_BITS, {298, 434, 86, 20})},
    {LText(u"Start Address:", {18, 475, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Length:", {150, 475, 21, 8}), u"長さ:", {150, 475, 14, 8}},
    {LText(u"Send Data(Hex):", {18, 492, 57, 8}), u"送信データ(16進数):", {}},
    {EditText(IDC_EDIT_WRS_ADDR, {80, 471, 39, 14})},
    {EditText(IDC_EDIT_WRS_NB, {174, 471, 39, 14})},
    {EditText(IDC_EDIT_WRS_DATA, {80, 489, 210, 14})},
    {PushButton(u"modbus_write_registers", IDC_BTN_WRITE_REGISTERS, {298, 485, 86, 20})},
    {NetAddress(IDC_NETADDR, {59, 19, 40, 14})},
    {GroupBox(u"WriteMultipleRegisters (FC16)", {7, 461, 389, 48})},
    {ComboBox(IDC_COMBO_DATABIT, {154, 37, 40, 30})},
    {ComboBox(IDC_COMBO_PARITY, {59, 37, 40, 30})},
    {ComboBox(IDC_COMBO_STOPBIT, {248, 37, 40, 30})},
    {LText(u"Databit:", {114, 40, 39, 8}), u"データビット:", {114, 40, 31, 8}},
    {LText(u"Paritybit:", {18, 40, 34, 8}), u"パリティビット:", {}},
    {LText(u"Stopbit:", {207, 40, 34, 8}), u"ストップビット:", {}},
    {ComboBox(IDC_COMBO_BAUD, {154, 20, 40, 30})},
    {PushButton(u"modbus_set_slave", IDC_BTN_SET_SLAVE, {298, 58, 86, 20})},
    {LText(u"Slave ID:", {19, 64, 30, 8}), u"スレーブID:", {}},
    {GroupBox(nullptr, {7, 7, 389, 48})},
    {GroupBox(nullptr, {7, 50, 389, 33})},
    {LText(u"Length:", {148, 118, 24, 8}), u"長さ:", {148, 118, 14, 8}},
    {EditText(IDC_EDIT_SLAVE, {59, 61, 40, 14})},

};
// clang-format on
static_assert(std::size(kControls) == 81);

// Rows are matched by ID, and both languages share IDs and row order, so one record serves both.
// Of the 81 entries, those at indexes 1 and 75 become {0, 0, 100, 100}; the other 79 stay zero, so
// their controls neither move nor grow. A window made 40 wider and 30 taller makes both buttons 40
// wider and 30 taller, with their top left corners fixed. An ID that no row has would be passed
// over without an error, because the function only compares. The record's length comes from the
// table, so a new row needs no change here.
inline constexpr auto kLayout =
    GrowingWithTheWindow(kControls, {IDC_BTN_CONNECT, IDC_BTN_SET_SLAVE});

// Measured in dialog units, which scale with the dialog's font, not in pixels. The lowest control
// is the modbus_free button, which ends at 539 + 20 = 559, so 569 leaves 10 units below it.
// Nothing ties this number to the rows: when the last row moves down, raise it by the same amount.
// It is 46 more than the TCP window's 523, the same distance by which all eight function-code
// frames sit lower here; the first starts at 106 instead of 60.
inline constexpr short kHeight = 569;

}  // namespace linetap_master
