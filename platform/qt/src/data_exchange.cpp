/*
 * Exchanges values in both directions between a window's members and its controls. Each public
 * call first finds its control by id through Find, which records it in lastControl_ for the range
 * and length checks that follow. The call then branches on saving() to either set the control or
 * read it into the member. A fault or a refusal sets failed_, and from then on Find returns null.
 * Every later call in the same DoDataExchange then does nothing, so the members after the refused
 * one keep their values. Faults go to stderr and abort debug builds; refusals show a message box
 * and move the focus.
 */
#include "qtplatform/data_exchange.h"

#include <cxxabi.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/text.h"
#include "text_pieces.h"

namespace qtplatform {
namespace {

// The window's own class, for the fault report (a dialog class rarely has Q_OBJECT).
std::string ClassName(const QWidget& window) {
    // typeid on the reference gives the dynamic type, because QWidget is polymorphic, so the
    // derived dialog is named, in mangled form.
    const char* mangled = typeid(window).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter. On failure,
    // status is nonzero and the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// The message with %1, %2, ... replaced by the values in turn.
std::string Filled(const char* message, std::initializer_list<std::string> values) {
    std::string text = message;
    // The marker steps through "%1", "%2", … by bumping its digit. Each value replaces the first
    // occurrence of its own marker, and a marker not found still advances. For example, ("between
    // %1 and %2", {"1", "99"}) gives "between 1 and 99".
    char marker[] = "%1";
    for (const std::string& value : values) {
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) text.replace(at, 2, value);
        ++marker[1];
    }
    return text;
}

// Line edits and static texts hold a number as its text.
bool HoldsText(QWidget* control) {
    return qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QLabel*>(control) != nullptr;
}

std::string TextOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return FromQString(edit->text());
    // Callers check HoldsText first, so a control that is no line edit is a label here.
    return FromQString(static_cast<QLabel*>(control)->text());
}

void SetTextOf(QWidget* control, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQString(text));
    else
        static_cast<QLabel*>(control)->setText(ToQString(text));
}

// The text of a line edit, plain text edit, combo box (its current text) or static text;
// none for another control.
std::optional<QString> TextIn(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    // The edit may hold a long line cut into pieces; WithoutPieces takes the marks out, so the
    // member gets the line whole.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return WithoutPieces(plain->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return std::nullopt;
}

// Returns false for any other control so the caller reports the fault. The plain text edit is
// given the text cut into pieces.
bool ShowTextIn(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(InPieces(text));
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else
        return false;
    return true;
}

std::string NumberText(int value) { return std::to_string(value); }
// %.15g keeps up to 15 significant digits without trailing zeros: 0.5 shows as "0.5", and 1.0 as
// "1".
std::string NumberText(double value) { return platform::Format("%.15g", value); }

// The unnamed first parameter only picks the overload by the member's type.
std::optional<int> ParsedNumber(int, const std::string& text) { return platform::ParseInt(text); }
std::optional<double> ParsedNumber(double, const std::string& text) { return platform::ParseDouble(text); }

}  // namespace

QWidget* DataExchange::Find(int id) {
    // Once the exchange has failed, every later lookup returns null, so the rest of DoDataExchange
    // does nothing.
    if (failed_) return nullptr;
    QWidget* control = FindControl(&window_, id);
    if (control == nullptr) {
        Fault(platform::Format("has no control %d", id));
        return nullptr;
    }
    // Remembered for MinMaxInt, MinMaxDouble and MaxChars, which take no id.
    lastControl_ = control;
    return control;
}

void DataExchange::WrongType(QWidget* control, const char* expected) {
    Fault(platform::Format("control %d is a %s, not a %s", ControlIdOf(control), control->metaObject()->className(),
                           expected));
}

void DataExchange::Fault(const std::string& what) {
    // In a release build, failed_ alone makes the exchange fail; a debug build stops right after
    // the report.
    failed_ = true;
    std::fprintf(stderr, "DoDataExchange of %s: %s\n", ClassName(window_).c_str(), what.c_str());
#ifndef NDEBUG
    std::abort();
#endif
}

void DataExchange::Refuse(QWidget* control, const std::string& message, platform::MbTextEncoding encoding) {
    failed_ = true;
    // The encoding is Latin-1 unless the caller says otherwise; only the code-page refusal passes
    // UTF-8, since its message carries the typed character.
    platform::MessageBox(message, {}, platform::MbIcon::Exclamation, platform::MbButtons::Ok, 0, encoding);
    // Null when no control was found in this exchange yet.
    if (control == nullptr) return;
    control->setFocus();
    // Selecting the refused text lets the user's next keystrokes replace it.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void DataExchange::Check(int id, int& value) {
    // Any nonzero value shows as checked. Reading writes back only 0 or 1, and writes nothing once
    // the exchange has failed.
    bool on = value != 0;
    Check(id, on);
    if (saving() && !failed_) value = on ? 1 : 0;
}

void DataExchange::Check(int id, bool& value) {
    QWidget* control = Find(id);
    if (control == nullptr) return;
    auto* button = qobject_cast<QAbstractButton*>(control);
    // A plain push button is not checkable and is reported as the wrong type.
    if (button == nullptr || !button->isCheckable()) return WrongType(control, "check box or radio button");
    if (saving())
        value = button->isChecked();
    else
        button->setChecked(value);
}

void DataExchange::Text(int id, std::string& value) {
    QWidget* control = Find(id);
    if (control == nullptr) return;
    if (!saving()) {
        if (!ShowTextIn(control, ToQString(value))) WrongType(control, "text control");
    } else if (const std::optional<QString> text = TextIn(control)) {
        value = FromQString(*text);
    } else {
        WrongType(control, "text control");
    }
}

void DataExchange::SingleByteText(int id, std::string& value) {
    // Showing is the same as Text; only reading checks the characters.
    if (!saving()) return Text(id, value);
    QWidget* control = Find(id);
    if (control == nullptr) return;
    const std::optional<QString> text = TextIn(control);
    if (!text) return WrongType(control, "text control");
    // 0xFF is the last Latin-1 code point. toUcs4 joins surrogate pairs, so a character beyond the
    // basic plane, such as U+1F600, is named whole.
    constexpr char32_t kLastSingleByte = 0xFF;
    for (const char32_t character : text->toUcs4()) {
        if (character <= kLastSingleByte) continue;
        // The first character beyond the code page refuses the whole text, and the member is left
        // as it was.
        const std::string typed = QString::fromUcs4(&character, 1).toStdString();
        return Refuse(control, Filled(kOutsideCodePageMessage, {typed}), platform::MbTextEncoding::Utf8);
    }
    value = FromQString(*text);
}

template <class Value, class SpinBox>
void DataExchange::NumberField(int id, Value& value, const char* refusal) {
    QWidget* control = Find(id);
    if (control == nullptr) return;
    // A spin box takes and gives the number directly, with no parsing or refusal.
    if (auto* spin = qobject_cast<SpinBox*>(control)) {
        if (saving())
            value = spin->value();
        else
            spin->setValue(value);
        return;
    }
    if (!HoldsText(control)) return WrongType(control, "number control");
    if (!saving()) return SetTextOf(control, NumberText(value));
    // " 12 " reads as 12 and "+0.25" as 0.25. "12x", an empty text, "99999999999" beyond int, and
    // "inf" are refused as no number.
    if (const std::optional<Value> parsed = ParsedNumber(value, TextOf(control)))
        value = *parsed;
    else
        Refuse(control, refusal);
}

void DataExchange::Int(int id, int& value) { NumberField<int, QSpinBox>(id, value, kEnterIntegerMessage); }

void DataExchange::Double(int id, double& value) {
    NumberField<double, QDoubleSpinBox>(id, value, kEnterNumberMessage);
}

void DataExchange::Radio(int firstId, int& value) {
    QWidget* first = Find(firstId);
    if (first == nullptr) return;
    if (qobject_cast<QRadioButton*>(first) == nullptr) return WrongType(first, "radio button");
    // Starting from -1 makes a group with nothing checked read as -1, and the first checked index
    // wins.
    if (saving()) value = -1;
    for (int index = 0;; ++index) {
        // Goes through FindControl, not Find: the group ends at the first id that is missing or
        // not a radio button, with no fault, and lastControl_ stays on the first button. With
        // three buttons from 1010, ids 1010 to 1012 are visited and 1013 ends the loop.
        auto* button = qobject_cast<QRadioButton*>(FindControl(&window_, firstId + index));
        if (button == nullptr) return;
        if (saving()) {
            if (button->isChecked() && value < 0) value = index;
        } else {
            button->setChecked(index == value);
        }
    }
}

void DataExchange::ListIndex(int id, int& value) {
    QWidget* control = Find(id);
    if (control == nullptr) return;
    // A combo box or list reads -1 when nothing is current.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (saving())
            value = combo->currentIndex();
        else
            combo->setCurrentIndex(value);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (saving())
            value = list->currentRow();
        else
            list->setCurrentRow(value);
    } else {
        WrongType(control, "combo box or list");
    }
}

void DataExchange::MinMaxInt(int value, int min, int max) {
    // Runs only when reading and only if nothing failed before, so a member that a refusal left
    // unread is not checked. Both bounds are inclusive: for 1..99, both 1 and 99 pass.
    if (!saving() || failed_ || (value >= min && value <= max)) return;
    Refuse(lastControl_, Filled(kEnterIntegerRangeMessage, {NumberText(min), NumberText(max)}));
}

void DataExchange::MinMaxDouble(double value, double min, double max) {
    if (!saving() || failed_ || (value >= min && value <= max)) return;
    Refuse(lastControl_, Filled(kEnterNumberRangeMessage, {NumberText(min), NumberText(max)}));
}

void DataExchange::MaxChars(const std::string& value, int count) {
    if (failed_) return;
    if (!saving()) {
        // Showing sets the line edit's own limit, so the user cannot type more; for a plain text
        // edit, only the read check applies.
        if (auto* edit = qobject_cast<QLineEdit*>(lastControl_)) edit->setMaxLength(count);
        return;
    }
    // The length is counted in bytes of the member's text.
    if (value.size() <= static_cast<std::size_t>(count)) return;
    Refuse(lastControl_, Filled(kMaxCharsMessage, {NumberText(count)}));
}

}  // namespace qtplatform
