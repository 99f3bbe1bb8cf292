/*
 * Gives every dialog, string, menu command and control named here a number of its own, so that
 * templates, string tables and code can refer to them by one constant. Dialogs and strings count
 * up from 100, the diagnoses' sentences from 200 and the controls from 1001. Since both programs
 * share the numbers, changing one changes it in each resource set that uses it.
 */
#pragma once

// Resource and control IDs of both programs.

#include "platform/ui/Resources.h"

// Windows keeps dialogs and strings apart by type, so a dialog and a string could share a number;
// here they still take theirs from one run without repeats.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDD_MASTER_DIALOG = 102;
inline constexpr UINT IDD_TRAFFIC_DIALOG = 103;
inline constexpr UINT IDS_TRAFFIC = 104;
// The words of the traffic window's rows and values.
inline constexpr UINT IDS_WORD_COILS = 105;
inline constexpr UINT IDS_WORD_DISCRETE_INPUTS = 106;
inline constexpr UINT IDS_WORD_INPUT_REGISTERS = 107;
inline constexpr UINT IDS_WORD_HOLDING_REGISTERS = 108;
inline constexpr UINT IDS_WORD_PDU_ADDRESS = 109;
inline constexpr UINT IDS_WORD_REFERENCE = 110;
inline constexpr UINT IDS_WORD_REGISTERS = 111;
inline constexpr UINT IDS_WORD_BITS = 112;
inline constexpr UINT IDS_WORD_32_BITS = 113;
inline constexpr UINT IDS_WORD_64_BIT_FLOAT = 114;
inline constexpr UINT IDS_WORD_ASCII = 115;
inline constexpr UINT IDS_WORD_UNIT = 116;
inline constexpr UINT IDS_WORD_ADDRESS = 117;
inline constexpr UINT IDS_WORD_QUANTITY = 118;
inline constexpr UINT IDS_WORD_VALUE = 119;
inline constexpr UINT IDS_WORD_EXCEPTION = 120;
inline constexpr UINT IDS_WORD_SENT = 121;
inline constexpr UINT IDS_WORD_RECEIVED = 122;
inline constexpr UINT IDS_WORD_NOT_SENT = 123;
inline constexpr UINT IDS_WORD_REPLY = 124;
inline constexpr UINT IDS_WORD_TRANSACTION = 125;
inline constexpr UINT IDS_WORD_NOT_A_FRAME = 126;
inline constexpr UINT IDS_WORD_BAD_CRC = 127;
// Follows straight after the last word at 127, so the run of words cannot grow past it; a further
// word needs a free number elsewhere, as the column heading at 199 has.
inline constexpr UINT IDR_MAINFRAME = 128;
// The diagnoses' column heading, and their sentences, one for each kind in order from
// IDS_DIAGNOSIS_FIRST (res/DiagnosisSentences.h).
inline constexpr UINT IDS_WORD_DIAGNOSIS_HEADER = 199;
// The first kind that has a sentence takes 200, the next 201, and so on. The numbers after this
// one must stay free for as many kinds as there are, and a kind put in the middle shifts the
// sentences behind it.
inline constexpr UINT IDS_DIAGNOSIS_FIRST = 200;
// Both commands have their low four bits clear and lie below 0xF000, which Windows requires of
// commands a program adds to a system menu.
inline constexpr UINT IDM_ABOUTBOX = 0x0010;
inline constexpr UINT IDM_TRAFFIC = 0x0020;

// Control IDs are int, as GetDlgItem takes them, while the resource IDs above are UINT.
inline constexpr int IDC_BTN_NEW = 1001;
inline constexpr int IDC_BTN_CONNECT = 1002;
inline constexpr int IDC_BTN_READ_BITS = 1003;
inline constexpr int IDC_BTN_CLOSE = 1004;
inline constexpr int IDC_BTN_FREE = 1005;
inline constexpr int IDC_BTN_SET_SLAVE = 1006;
inline constexpr int IDC_EDIT_PORT = 1007;
inline constexpr int IDC_BTN_READ_INPUT_BITS = 1008;
inline constexpr int IDC_EDIT_RB_ADDR = 1009;
inline constexpr int IDC_EDIT_RB_NB = 1010;
inline constexpr int IDC_EDIT_WB_ADDR = 1011;
inline constexpr int IDC_EDIT_SLAVE = 1012;
inline constexpr int IDC_EDIT_WB_DATA = 1013;
inline constexpr int IDC_EDIT_RB_DATA = 1014;
inline constexpr int IDC_EDIT_RETURN = 1015;
inline constexpr int IDC_EDIT_RIB_ADDR = 1016;
inline constexpr int IDC_EDIT_RIB_NB = 1017;
inline constexpr int IDC_EDIT_RIB_DATA = 1018;
inline constexpr int IDC_BTN_READ_REGISTERS = 1019;
inline constexpr int IDC_BTN_READ_INPUT_REGISTERS = 1020;
inline constexpr int IDC_BTN_WRITE_BIT = 1021;
inline constexpr int IDC_EDIT_RR_ADDR = 1022;
inline constexpr int IDC_EDIT_RR_NB = 1023;
inline constexpr int IDC_EDIT_RR_DATA = 1024;
inline constexpr int IDC_EDIT_RIR_ADDR = 1025;
inline constexpr int IDC_EDIT_RIR_NB = 1026;
inline constexpr int IDC_EDIT_RIR_DATA = 1027;
inline constexpr int IDC_EDIT_WR_ADDR = 1028;
inline constexpr int IDC_NETADDR = 1029;
inline constexpr int IDC_EDIT_WR_DATA = 1030;
inline constexpr int IDC_BTN_WRITE_REGISTER = 1031;
inline constexpr int IDC_EDIT_WBS_ADDR = 1032;
inline constexpr int IDC_EDIT_WBS_NB = 1033;
inline constexpr int IDC_EDIT_WBS_DATA = 1034;
inline constexpr int IDC_BTN_WRITE_BITS = 1035;
inline constexpr int IDC_EDIT_WRS_ADDR = 1036;
inline constexpr int IDC_EDIT_WRS_NB = 1037;
inline constexpr int IDC_EDIT_WRS_DATA = 1038;
inline constexpr int IDC_BTN_WRITE_REGISTERS = 1039;
inline constexpr int IDC_COMBO_DATABIT = 1048;
inline constexpr int IDC_COMBO_PARITY = 1049;
inline constexpr int IDC_COMBO_STOPBIT = 1050;
inline constexpr int IDC_COMBO_BAUD = 1051;
inline constexpr int IDC_EDIT_RESPONSE_SEC = 1052;
inline constexpr int IDC_EDIT_RESPONSE_USEC = 1053;
inline constexpr int IDC_BTN_SET_RESPONSE_TIMEOUT = 1054;
inline constexpr int IDC_EDIT_BYTE_SEC = 1055;
inline constexpr int IDC_EDIT_BYTE_USEC = 1056;
inline constexpr int IDC_BTN_SET_BYTE_TIMEOUT = 1057;
inline constexpr int IDC_EDIT_TIMEOUT_RETURN = 1058;
inline constexpr int IDC_EDIT_TRAFFIC = 1059;
inline constexpr int IDC_BTN_CLEAR_TRAFFIC = 1060;
inline constexpr int IDC_EDIT_VALUES = 1061;
