#pragma once

namespace qan {

class Node;

/// The mail: a page of mails to read and delete, and one of prizes to take. It opens on the prizes when only they wait.
Node* makeMailBoard();

}  // namespace qan
