#pragma once
// The run-time errors the documents' readers and the editors rely on to
// abandon an operation: conversion, range and overflow errors, each carrying
// a French message that names the offending text or value.
#include <stdexcept>
#include <string>

namespace platform {

// The message with each NUL byte written as the two characters "\0". A
// damaged file quoted in a message may hold one, and the message is read up
// to its first NUL (what(), the message boxes): it would end there.
std::string NulVisible(const std::string& message);

// Base of every run-time error of the suite's own code.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(NulVisible(message)) {}
    std::string Message() const { return what(); }
};

// A text that is not a valid number ("'12a' n'est pas une valeur entière correcte").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value or index out of its range.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// An integer operation whose result does not fit.
class EIntOverflow : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// An operation of an abstract base called on an object that does not override it.
class EAbstractError : public Exception {
public:
    using Exception::Exception;
};

// Memory that ran out while a document was read (a damaged count, a huge
// file): the reader reports it with the file and the line like any bad line.
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// An object given to Assign that is not of the receiver's class.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// The reason of a failed system call (an errno value) in French, for the
// messages that name it: the C library's own text follows the process's
// locale, English on most systems. An unusual code keeps the library's text
// after its number.
std::string RaisonErreurSysteme(int code);

} // namespace platform
