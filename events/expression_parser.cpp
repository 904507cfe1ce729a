/*
 * Turns typed formula text into an Expression tree, or into an error message with a position.
 * tokenize splits the text once into numbers, quoted texts, names and one-character operators, and
 * always ends the list with an End token. Reader then descends by precedence: sum handles + and -,
 * term handles * / %, unary handles minus signs, and primary handles literals, brackets and names.
 * Every failure is thrown as ReadError and caught only in parseExpression, which turns the byte
 * offset into UTF-16 units. expressionType then infers the tree's type, so a place that expects a
 * number can refuse text.
 */
#include "expression_parser.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "events/expression_names.hpp"

namespace marzipod {
namespace {

enum class TokenKind { Number, Text, Name, Operator, End };

// Token text is a string_view into the string given to tokenize, so tokens must not outlive it.
struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t pos = 0;     // byte offset of its first character
    std::string_view text;   // as typed; for a text, what stands between the quotes
    double number = 0;
};

// The one way reading stops: a message and the byte offset it points at.
struct ReadError {
    std::string message;
    std::size_t pos;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Names start with a letter or underscore and may go on with digits, so my_val2 is one name.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Brackets and commas are Operator tokens too, which is why the reader tests them with isOp.
bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '(' || c == ')' || c == ',';
}

// Inner quotes are not escaped; a text token can never hold one anyway.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

// Length in bytes of the UTF-8 character starting at text[i]; a broken
// sequence counts as a single byte so that a message never splits one.
std::size_t characterLength(std::string_view text, std::size_t i) {
    // Uses the standard UTF-8 lead-byte patterns: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx
    // gives 4. A continuation byte or an invalid lead gives 1. For "é" (C3 A9), C3 shifted right
    // by 5 is 6, so the length is 2.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) return 1;
    // Every following byte must have the form 10xxxxxx, or the lead stands alone.
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return length;
}

// Text fields count UTF-16 code units: characters outside the Basic
// Multilingual Plane (four UTF-8 bytes) count two.
std::size_t utf16Offset(std::string_view text, std::size_t bytes) {
    // Counts whole characters until the byte offset is reached. For "a😀b" at byte 5, the offset of
    // b, the result is 1 + 2 = 3 units.
    std::size_t units = 0;
    for (std::size_t i = 0; i < bytes && i < text.size();) {
        const std::size_t length = characterLength(text, i);
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

// The run holds only digits and dots. "5." and ".5" are accepted, while "1.2.3" and a lone "." are
// refused.
double readNumberRun(std::string_view run, std::size_t pos) {
    std::size_t points = 0;
    for (char c : run) points += c == '.';
    if (points > 1 || run == ".") throw ReadError{quoted(run) + " is not a number", pos};
    // strtod needs a terminated string, and handed the rest of the input it could read further
    // than the run. In "1e5" the tokenizer took only "1" and left e5 as a name.
    const std::string copy(run);
    const double value = std::strtod(copy.c_str(), nullptr);
    // A run too long to fit, such as hundreds of nines, overflows to infinity and is refused.
    if (!std::isfinite(value)) throw ReadError{quoted(run) + " is not a number", pos};
    return value;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isSpace(c)) { ++i; continue; }
        const std::size_t start = i;
        // Greedy: digits and dots stick together, so "1.5.2" becomes one run and is refused as a
        // whole.
        if (isDigit(c) || c == '.') {
            while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
            const std::string_view run = text.substr(start, i - start);
            tokens.push_back({TokenKind::Number, start, run, readNumberRun(run, start)});
        } else if (c == '"') {
            // There is no escape, so the next quote always closes the text and a text can never
            // contain a quote.
            const std::size_t close = text.find('"', start + 1);
            if (close == std::string_view::npos) throw ReadError{"This text needs a closing \" mark", start};
            tokens.push_back({TokenKind::Text, start, text.substr(start + 1, close - start - 1), 0});
            i = close + 1;
        } else if (isLetter(c)) {
            while (i < text.size() && (isLetter(text[i]) || isDigit(text[i]))) ++i;
            tokens.push_back({TokenKind::Name, start, text.substr(start, i - start), 0});
        } else if (isOperator(c)) {
            tokens.push_back({TokenKind::Operator, start, text.substr(start, 1), 0});
            ++i;
        } else {
            // The whole UTF-8 character is quoted, so a stray non-ASCII letter appears intact in
            // the message.
            throw ReadError{"I don't understand " + quoted(text.substr(start, characterLength(text, start))), start};
        }
    }
    // Placed at text.size(), so an error about the end points just past the last character.
    tokens.push_back({TokenKind::End, text.size(), {}, 0});
    return tokens;
}

// A read subtree with its depth, so that over-deep trees are refused while reading.
struct Read {
    ExpressionPtr expr;
    // The height of the subtree: a leaf is 1, and each node is one more than its deepest child.
    int depth = 1;
};

class Reader {
public:
    Reader(const std::vector<Token>& tokens, const ExpressionScope& scope) : tokens_(tokens), scope_(scope) {}

    // Empty or whitespace-only text fails at position 0. A token left after the sum fails too: a
    // stray ")" as an extra bracket, or "1 2" with the operator message.
    ExpressionPtr formula() {
        if (peek().kind == TokenKind::End) throw ReadError{"Type a number or a formula here", 0};
        Read result = sum();
        const Token& next = peek();
        if (next.kind != TokenKind::End) {
            if (isOp(next, ')')) throw ReadError{"There is an extra \")\" here", next.pos};
            throw ReadError{"I expected + - * / or the end here", next.pos};
        }
        return result.expr;
    }

private:
    // at_ never moves past End, because every take() follows a check that the token is not End.
    const Token& peek() const { return tokens_[at_]; }
    const Token& take() { return tokens_[at_++]; }
    static bool isOp(const Token& token, char op) {
        // text[0] is always present, because operator tokens are exactly one character.
        return token.kind == TokenKind::Operator && token.text[0] == op;
    }

    // Guards both the reader's own recursion (brackets nest without adding
    // nodes) and the depth of the tree it builds.
    void checkDepth(int depth, std::size_t pos) const {
        if (depth > maxExpressionDepth) throw ReadError{"This formula has too many parts inside each other", pos};
    }

    struct Nesting {
        Reader& reader;
        // Entered on every sum, that is at top level, in each bracket and in each argument. The
        // destructor undoes the count even when a ReadError unwinds, so "((((1))))" raises nesting
        // without adding nodes.
        Nesting(Reader& r, std::size_t pos) : reader(r) { reader.checkDepth(++reader.nesting_, pos); }
        ~Nesting() { --reader.nesting_; }
    };

    Read binary(BinaryOperator op, Read left, Read right, std::size_t pos) {
        // In 1+2*3, 2*3 has depth 2, so the sum has depth 3.
        const int depth = std::max(left.depth, right.depth) + 1;
        checkDepth(depth, pos);
        return {makeExpression(BinaryExpr{op, std::move(left.expr), std::move(right.expr)}), depth};
    }

    Read sum() {
        Nesting nesting(*this, peek().pos);
        Read left = term();
        // Left-associative: 1-2-3 reads as (1-2)-3, which is -4.
        while (isOp(peek(), '+') || isOp(peek(), '-')) {
            const Token& op = take();
            Read right = term();
            left = binary(op.text[0] == '+' ? BinaryOperator::Add : BinaryOperator::Subtract, std::move(left),
                          std::move(right), op.pos);
        }
        return left;
    }

    Read term() {
        Read left = unary();
        while (isOp(peek(), '*') || isOp(peek(), '/') || isOp(peek(), '%')) {
            const Token& op = take();
            Read right = unary();
            const BinaryOperator which = op.text[0] == '*'   ? BinaryOperator::Multiply
                                         : op.text[0] == '/' ? BinaryOperator::Divide
                                                             : BinaryOperator::Modulo;
            left = binary(which, std::move(left), std::move(right), op.pos);
        }
        return left;
    }

    // Minus signs are counted rather than recursed into, then applied from
    // the inside out: a minus on a number folds into it (--5 is the number 5).
    Read unary() {
        std::vector<std::size_t> minuses;
        while (isOp(peek(), '-')) minuses.push_back(take().pos);
        Read operand = primary();
        for (auto it = minuses.rbegin(); it != minuses.rend(); ++it) {
            // A number absorbs the sign without growing the tree, so -5 keeps depth 1.
            if (const auto* number = std::get_if<NumberExpr>(&operand.expr->node)) {
                operand.expr = makeExpression(NumberExpr{-number->v});
            } else {
                checkDepth(operand.depth + 1, *it);
                operand = {makeExpression(NegateExpr{std::move(operand.expr)}), operand.depth + 1};
            }
        }
        return operand;
    }

    Read primary() {
        const Token& token = peek();
        switch (token.kind) {
            case TokenKind::Number: take(); return {makeExpression(NumberExpr{token.number}), 1};
            case TokenKind::Text: take(); return {makeExpression(TextExpr{std::string(token.text)}), 1};
            case TokenKind::Name: return nameForm();
            case TokenKind::End: throw ReadError{"Something is missing at the end", token.pos};
            case TokenKind::Operator:
                if (isOp(token, '(')) {
                    take();
                    Read inner = sum();
                    expectClose();
                    return inner;
                }
                throw ReadError{"I didn't expect " + quoted(token.text) + " here", token.pos};
        }
        // The switch returns or throws for every TokenKind; this only keeps every path ending in a
        // throw.
        throw ReadError{"Something is missing at the end", token.pos};
    }

    void expectClose() {
        const Token& token = peek();
        if (!isOp(token, ')')) throw ReadError{"You need a closing bracket \")\"", token.pos};
        take();
    }

    // The values in brackets after a function or object value name.
    std::vector<Read> arguments() {
        const Token& open = peek();
        if (!isOp(open, '(')) throw ReadError{"You need an opening bracket \"(\" here", open.pos};
        take();
        std::vector<Read> args;
        if (isOp(peek(), ')')) { take(); return args; }
        for (;;) {
            args.push_back(sum());
            if (isOp(peek(), ',')) { take(); continue; }
            expectClose();
            return args;
        }
    }

    // Depth comes from the arguments starting at from. Objects pass 1 so that the quoted name does
    // not count, and no arguments gives depth 1.
    static Read withArguments(ExpressionPtr expr, const std::vector<Read>& args, std::size_t from, std::size_t pos,
                              const Reader& reader) {
        int depth = 1;
        for (std::size_t i = from; i < args.size(); ++i) depth = std::max(depth, args[i].depth + 1);
        reader.checkDepth(depth, pos);
        return {std::move(expr), depth};
    }

    // A game-value name counts as one only when no bracket follows. With a bracket it is tried as
    // a function, then as an object value, and only if neither matches are brackets refused.
    Read nameForm() {
        const Token& name = take();
        const bool bracketFollows = isOp(peek(), '(');
        const std::optional<GlobalName> global = globalNamed(name.text);
        if (global && !bracketFollows) return {makeExpression(GlobalExpr{*global}), 1};

        if (const std::optional<FunctionName> fn = functionNamed(name.text)) {
            std::vector<Read> args = arguments();
            const FunctionInfo& info = functionInfo(*fn);
            // Counts must match exactly, so Min with one value reports that it needs 2 values.
            if (args.size() != info.valueCount) {
                throw ReadError{std::string(wordOf(*fn)) + " needs " + std::to_string(info.valueCount) +
                                    (info.valueCount == 1 ? " value" : " values"),
                                name.pos};
            }
            CallExpr call{*fn, {}};
            for (Read& arg : args) call.args.push_back(arg.expr);
            return withArguments(makeExpression(std::move(call)), args, 0, name.pos, *this);
        }

        if (const std::optional<ObjectProperty> prop = objectValueNamed(name.text)) {
            const std::string_view word = wordOf(*prop);
            const std::string needsName =
                std::string(word) + " needs an object name in quotes, like " + std::string(word) + "(\"Ball\")";
            // An unquoted name, as in X(Ball), is the likely slip: say so
            // before reading it as an unknown name.
            const Token* firstInside = bracketFollows ? &tokens_[at_ + 1] : nullptr;
            if (firstInside && firstInside->kind != TokenKind::Text) throw ReadError{needsName, firstInside->pos};
            std::vector<Read> args = arguments();
            // The first argument must be a bare quoted text, so X("Ba"+"ll") is refused because
            // its first argument is a sum.
            const auto* objectName = args.empty() ? nullptr : std::get_if<TextExpr>(&args[0].expr->node);
            if (!objectName) throw ReadError{needsName, firstInside->pos};
            // The shown object name is replaced by the type id the scope gives. An unknown name is
            // reported at the quote.
            std::optional<std::string> typeId = scope_.lookupObject(objectName->v);
            if (!typeId) throw ReadError{"There is no object called " + quoted(objectName->v), firstInside->pos};
            const ObjectValueInfo& info = objectValueInfo(*prop);
            // Value("Hero", "A") has 1 extra value and fits 0 to 1. Flag("Hero") has 0 and falls
            // below Flag's 1.
            const std::size_t extra = args.size() - 1;
            if (extra < info.fewestExtra || extra > info.mostExtra)
                throw ReadError{std::string(word) + " has the wrong number of values", name.pos};
            ObjectExpr object{std::move(*typeId), *prop, {}};
            // Only the values after the name are kept; the name now lives in typeId.
            for (std::size_t i = 1; i < args.size(); ++i) object.args.push_back(args[i].expr);
            return withArguments(makeExpression(std::move(object)), args, 1, name.pos, *this);
        }

        if (global) throw ReadError{std::string(wordOf(*global)) + " doesn't take brackets", name.pos};
        throw ReadError{"I don't know " + quoted(name.text), name.pos};
    }

    const std::vector<Token>& tokens_;
    const ExpressionScope& scope_;
    std::size_t at_ = 0;
    int nesting_ = 0;
};

}  // namespace

// Infers the type without evaluating. Only Add can give text, when either side is text, so "Score:
// " + 5 is Text. The other operators always give Number, and calls and object values take the type
// their table row gives.
ValueType expressionType(const Expression& tree) {
    switch (tree.kind()) {
        case ExpressionKind::Num: return ValueType::Number;
        case ExpressionKind::Str: return ValueType::Text;
        case ExpressionKind::Neg: return ValueType::Number;
        case ExpressionKind::Global: return ValueType::Number;
        case ExpressionKind::Call: return functionInfo(std::get<CallExpr>(tree.node).fn).gives;
        case ExpressionKind::Obj: return objectValueInfo(std::get<ObjectExpr>(tree.node).prop).gives;
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree.node);
            if (bin.op != BinaryOperator::Add) return ValueType::Number;
            const bool text = (bin.l && expressionType(*bin.l) == ValueType::Text) ||
                              (bin.r && expressionType(*bin.r) == ValueType::Text);
            return text ? ValueType::Text : ValueType::Number;
        }
    }
    return ValueType::Number;
}

// ok stays false on any error. Only an expected Number is checked, so a place expecting text
// accepts numbers as well.
ParseResult parseExpression(std::string_view text, const ExpressionScope& scope, ValueType expected) {
    ParseResult result;
    try {
        const std::vector<Token> tokens = tokenize(text);
        Reader reader(tokens, scope);
        ExpressionPtr tree = reader.formula();
        const ValueType type = expressionType(*tree);
        if (expected == ValueType::Number && type == ValueType::Text)
            throw ReadError{"This needs to be a number, but it is text. Try Val(...)", 0};
        result.ok = true;
        result.expr = std::move(tree);
        result.type = type;
    } catch (const ReadError& error) {
        result.error = error.message;
        // The byte offset becomes UTF-16 units, the way text fields count positions.
        result.pos = utf16Offset(text, error.pos);
    }
    return result;
}

}  // namespace marzipod
