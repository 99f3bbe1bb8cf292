/*
 * Fills the two word structs from string resources: each table pairs a resource id with the member
 * its text goes to, and one template walks either table, calling LoadWord for each row. The result
 * is returned by value, so nothing is cached here and each call reads the resources again.
 */
#include "TrafficWordsLoader.h"

#include "res/resource.h"

namespace {

template <typename Words>
struct WordRow {
    UINT id;
    // A pointer to member, not to a string: it names a field without an object, so the tables can
    // be constexpr.
    std::u16string Words::*word;
};

// Row order is free, since each row names its own target; a field without a row keeps its default
// value.
constexpr WordRow<TrafficWords> kTrafficWordRows[] = {
    {IDS_WORD_UNIT, &TrafficWords::unit},
    {IDS_WORD_ADDRESS, &TrafficWords::address},
    {IDS_WORD_QUANTITY, &TrafficWords::quantity},
    {IDS_WORD_VALUE, &TrafficWords::value},
    {IDS_WORD_EXCEPTION, &TrafficWords::exception},
    {IDS_WORD_NOT_SENT, &TrafficWords::notSent},
    {IDS_WORD_REPLY, &TrafficWords::reply},
    {IDS_WORD_TRANSACTION, &TrafficWords::transaction},
    {IDS_WORD_NOT_A_FRAME, &TrafficWords::notAFrame},
    {IDS_WORD_BAD_CRC, &TrafficWords::badCrc},
};

constexpr WordRow<ValuesWords> kValuesWordRows[] = {
    {IDS_WORD_COILS, &ValuesWords::coils},
    {IDS_WORD_DISCRETE_INPUTS, &ValuesWords::discreteInputs},
    {IDS_WORD_INPUT_REGISTERS, &ValuesWords::inputRegisters},
    {IDS_WORD_HOLDING_REGISTERS, &ValuesWords::holdingRegisters},
    {IDS_WORD_PDU_ADDRESS, &ValuesWords::pduAddress},
    {IDS_WORD_REFERENCE, &ValuesWords::reference},
    {IDS_WORD_ONE_REGISTER, &ValuesWords::oneRegister},
    {IDS_WORD_REGISTERS, &ValuesWords::registers},
    {IDS_WORD_ONE_BIT, &ValuesWords::oneBit},
    {IDS_WORD_BITS, &ValuesWords::bits},
    {IDS_WORD_NOT_READ, &ValuesWords::notRead},
    {IDS_WORD_REFERENCE_HEADER, &ValuesWords::referenceHeader},
    {IDS_WORD_HEX_HEADER, &ValuesWords::hexHeader},
    {IDS_WORD_UNSIGNED_HEADER, &ValuesWords::unsignedHeader},
    {IDS_WORD_SIGNED_HEADER, &ValuesWords::signedHeader},
    {IDS_WORD_BINARY_HEADER, &ValuesWords::binaryHeader},
    {IDS_WORD_ASCII_HEADER, &ValuesWords::asciiHeader},
};

// N is deduced from the table, so a new row needs no count changed.
template <typename Words, std::size_t N>
Words LoadWords(const WordRow<Words> (&rows)[N]) {
    Words words;
    for (const WordRow<Words>& row : rows) words.*row.word = LoadWord(row.id);
    return words;
}

}  // namespace

std::u16string LoadWord(UINT id) {
    // Zeroed first, so that a load that writes nothing yields an empty word.
    WCHAR text[kTrafficWordCapacity] = {};
    LoadStringW(id, text, kTrafficWordCapacity);
    return text;
}

TrafficWords LoadTrafficWords() {
    return LoadWords(kTrafficWordRows);
}

ValuesWords LoadValuesWords() {
    return LoadWords(kValuesWordRows);
}
