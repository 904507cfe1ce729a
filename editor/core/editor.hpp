#pragma once
// The editor's whole state: the open document and what the user is looking at.

#include <string>

#include "document_store.hpp"
#include "view_state.hpp"

namespace marzipod {

struct Editor {
    DocumentStore store = newDocumentStore();
    ViewState view;
    std::string playerScript;  // the game pages' player, for sharing; handed over by the page
};

}  // namespace marzipod
