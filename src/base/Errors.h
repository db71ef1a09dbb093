#pragma once
// The two kinds of error that end a user action: archive input/output and number conversion.
// They are thrown where they occur and caught only by the event guard (Guard.h).
#include <QString>
#include <stdexcept>

class SortivoError : public std::runtime_error {
public:
    explicit SortivoError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

class InOutError : public SortivoError {
public:
    using SortivoError::SortivoError;
};

class ConvertError : public SortivoError {
public:
    using SortivoError::SortivoError;
};
