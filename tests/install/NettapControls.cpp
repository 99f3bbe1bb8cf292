/*
 * Defines the control IDs, filled by position in the order of the struct's fields.
 */
#include "NettapControls.h"

#include "res/resource.h"

const NettapControls kNettapControls{
    IDC_NETADDR,    IDC_EDIT_PORT,          IDC_BTN_NEW,      IDC_BTN_CONNECT, IDC_EDIT_RR_ADDR,
    IDC_EDIT_RR_NB, IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_DATA, IDC_EDIT_RETURN};
