#include "TrafficWordsLoader.h"

#include "res/resource.h"

namespace {

struct WordRow {
    UINT id;
    std::u16string TrafficWords::*word;
};

constexpr WordRow kWordRows[] = {
    {IDS_WORD_COILS, &TrafficWords::coils},
    {IDS_WORD_DISCRETE_INPUTS, &TrafficWords::discreteInputs},
    {IDS_WORD_INPUT_REGISTERS, &TrafficWords::inputRegisters},
    {IDS_WORD_HOLDING_REGISTERS, &TrafficWords::holdingRegisters},
    {IDS_WORD_PDU_ADDRESS, &TrafficWords::pduAddress},
    {IDS_WORD_REFERENCE, &TrafficWords::reference},
    {IDS_WORD_REGISTERS, &TrafficWords::registers},
    {IDS_WORD_BITS, &TrafficWords::bits},
    {IDS_WORD_32_BITS, &TrafficWords::thirtyTwoBits},
    {IDS_WORD_64_BIT_FLOAT, &TrafficWords::sixtyFourBitFloat},
    {IDS_WORD_ASCII, &TrafficWords::asciiLead},
    {IDS_WORD_UNIT, &TrafficWords::unit},
    {IDS_WORD_ADDRESS, &TrafficWords::address},
    {IDS_WORD_QUANTITY, &TrafficWords::quantity},
    {IDS_WORD_VALUE, &TrafficWords::value},
    {IDS_WORD_EXCEPTION, &TrafficWords::exception},
    {IDS_WORD_SENT, &TrafficWords::sent},
    {IDS_WORD_RECEIVED, &TrafficWords::received},
    {IDS_WORD_NOT_SENT, &TrafficWords::notSent},
    {IDS_WORD_REPLY, &TrafficWords::reply},
    {IDS_WORD_TRANSACTION, &TrafficWords::transaction},
    {IDS_WORD_NOT_A_FRAME, &TrafficWords::notAFrame},
    {IDS_WORD_BAD_CRC, &TrafficWords::badCrc},
};

}  // namespace

TrafficWords LoadTrafficWords() {
    TrafficWords words;
    WCHAR text[kTrafficWordCapacity];
    for (const WordRow& row : kWordRows) {
        LoadStringW(row.id, text, kTrafficWordCapacity);
        words.*row.word = text;
    }
    return words;
}
