/*
 * Defines constant sets of UTF-16 words in English and Japanese, which are handed to formatting
 * code as arguments, so that the same function can be checked in either language. The words of the
 * traffic rows and those of the values table are separate types, and each type has one object a
 * language. The objects are inline, so several source files can include them and share one
 * definition. They last as long as the program, which lets a test table keep a pointer to one of
 * them.
 */
#pragma once

// The traffic window's words, its rows' and its values table's, as the two languages' string
// tables give them, for the tests and
// fuzz targets of the plain logic, which run without the resources.

#include "core/TrafficWords.h"
#include "core/ValuesWords.h"

// These words reappear in the expected texts of TrafficLogicTests.cpp, joined with numbers by
// single blanks, as in "unit 255 FC3 address 0 quantity 5". Changing one here means changing it
// there. The word reply serves three readings: "reply FC4", "reply unit 2" and "reply transaction
// 2".
inline const TrafficWords kEnglish{.unit = u"unit",
                                   .address = u"address",
                                   .quantity = u"quantity",
                                   .value = u"value",
                                   .exception = u"exception",
                                   .notSent = u"not sent",
                                   .reply = u"reply",
                                   .transaction = u"transaction",
                                   .notAFrame = u"not a whole frame",
                                   .badCrc = u"bad CRC"};
// The words take the same places in a row as the English ones. The names of exceptions are not
// among them, because those stay in the library's English.
inline const TrafficWords kJapanese{.unit = u"ユニット",
                                    .address = u"アドレス",
                                    .quantity = u"個数",
                                    .value = u"値",
                                    .exception = u"例外",
                                    .notSent = u"未送信",
                                    .reply = u"応答",
                                    .transaction = u"トランザクション",
                                    .notAFrame = u"完全なフレームではない",
                                    .badCrc = u"CRC 不一致"};
inline const ValuesWords kEnglishValues{.coils = u"Coils",
                                        .discreteInputs = u"Discrete inputs",
                                        .inputRegisters = u"Input registers",
                                        .holdingRegisters = u"Holding registers",
                                        .pduAddress = u"PDU address",
                                        .reference = u"reference",
                                        .oneRegister = u"register",
                                        .registers = u"registers",
                                        .oneBit = u"bit",
                                        .bits = u"bits",
                                        .notRead = u"not read",
                                        .referenceHeader = u"Reference",
                                        .hexHeader = u"Hexadecimal",
                                        .unsignedHeader = u"Unsigned",
                                        .signedHeader = u"Signed",
                                        .binaryHeader = u"Binary",
                                        .asciiHeader = u"ASCII"};
// Singular and plural are the same word here, as are reference and its header. The members are
// still filled one by one, since one left out would hold its default instead of a word.
inline const ValuesWords kJapaneseValues{.coils = u"コイル",
                                         .discreteInputs = u"ディスクリート入力",
                                         .inputRegisters = u"入力レジスタ",
                                         .holdingRegisters = u"保持レジスタ",
                                         .pduAddress = u"PDU アドレス",
                                         .reference = u"参照番号",
                                         .oneRegister = u"レジスタ",
                                         .registers = u"レジスタ",
                                         .oneBit = u"ビット",
                                         .bits = u"ビット",
                                         .notRead = u"読み取り失敗",
                                         .referenceHeader = u"参照番号",
                                         .hexHeader = u"16 進数",
                                         .unsignedHeader = u"符号なし",
                                         .signedHeader = u"符号付き",
                                         .binaryHeader = u"2 進数",
                                         .asciiHeader = u"ASCII 文字"};
