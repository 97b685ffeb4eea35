#include "calc/errors.h"

#include "texts/catalogue.h"

namespace cintrelle {

Exception::Exception(texts::Key key, std::vector<std::string> arguments)
    : Exception(key, std::move(arguments), 0) {}

Exception::Exception(texts::Key key, std::vector<std::string> arguments, std::size_t quoted)
    : key_(key), arguments_(std::move(arguments)), quoted_argument_(quoted) {
  texts::FilledText french = MessageIn(texts::Language::kFrench);
  message_ = std::move(french.text);
  quoted_begin_ = french.argument_begin;
  quoted_length_ = french.argument_length;
}

texts::FilledText Exception::MessageIn(texts::Language language) const {
  if (!key_) return {message_, quoted_begin_, quoted_length_};
  return texts::Text(language, *key_, arguments_, quoted_argument_);
}

}  // namespace cintrelle
