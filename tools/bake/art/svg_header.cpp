/*
 * Reads from an SVG's XML what the bake must know before drawing: its viewBox, pivot, slice, scale
 * and outermost groups. SvgHeader::Read parses the file with libxml2, fills the header from the
 * root's attributes and children, then walks the whole tree to refuse elements and references that
 * would not draw. Faults are thrown as `DataError` with their place. The small text helpers return
 * views into the document, which must outlive them, so the header takes copies.
 */
#include "bake/art/svg_header.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/core.h>
#include <libxml/parser.h>

#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// "g" is listed because a group without an id is no part and counts as stray.
constexpr std::string_view kShapes[] = {"circle",  "ellipse",  "g",    "line", "path",
                                        "polygon", "polyline", "rect", "text", "use"};

std::string_view Text(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

// libxml2 keeps the value in a child node, and an empty attribute has none.
std::string_view ValueOf(const xmlAttr& attribute) {
  return attribute.children ? Text(attribute.children->content) : "";
}

// An absent attribute and an empty one look the same to callers. Names are compared without their
// prefix, so "xlink:href" is found as "href".
std::string_view Attribute(const xmlNode& element, std::string_view name) {
  for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
    if (Text(attribute->name) == name) return ValueOf(*attribute);
  }
  return {};
}

std::string PlaceOf(const xmlNode& element) {
  return fmt::format("{}:{}", Text(element.doc->URL), xmlGetLineNo(&element));
}

[[noreturn]] void Fail(const xmlNode& element, std::string_view message) {
  throw DataError(fmt::format("{}: {}", PlaceOf(element), message));
}

Document Parse(const Path& file) {
  // libxml2 should be set up before threads share it; a static is initialized once, even when
  // several threads arrive together.
  [[maybe_unused]] static const bool kReadyForThreads = (xmlInitParser(), true);
  const std::string text = LoadBytes(file);
  // The flags keep the parser off the network and stop it from printing, but the last error can
  // still be asked for.
  Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), file.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  if (!error) throw DataError(file.string() + ": is empty");
  // libxml2 ends its messages with a line break, so just the first line is taken.
  throw DataError(
      fmt::format("{}:{}: {}", file.string(), error->line, Split(error->message, "\n").front()));
}

template <class Visit>
void ForEachElement(xmlNode& element, const Visit& visit) {
  visit(element);
  for (xmlNode* child = xmlFirstElementChild(&element); child;
       child = xmlNextElementSibling(child)) {
    ForEachElement(*child, visit);
  }
}

std::set<std::string> IdsOf(const Document& document) {
  std::set<std::string> ids;
  ForEachElement(*xmlDocGetRootElement(document.get()),
                 [&](const xmlNode& element) { ids.emplace(Attribute(element, "id")); });
  return ids;
}

// The "file#id" or "#id" that an attribute points at, if any.
std::string_view ReferenceOf(const xmlAttr& attribute) {
  const std::string_view value = ValueOf(attribute);
  if (Text(attribute.name) == "href") return value;
  if (!value.starts_with("url(")) return {};
  // Skips a quote after the bracket and stops at the next quote or bracket, so url('#glow') gives
  // #glow. The minimum keeps `start` inside the value when nothing follows the bracket.
  const std::size_t start = std::min(value.find_first_not_of("'\"", 4), value.size());
  return value.substr(start, value.find_first_of("'\")", start) - start);
}

void CheckElements(const Path& file, const Document& document) {
  // The empty name stands for this document, so "#id" is looked up here. Another file is parsed at
  // the first reference to it, and its ids are kept for later ones.
  std::map<std::string_view, std::set<std::string>> idsByFile{{"", IdsOf(document)}};
  const auto exists = [&](std::string_view reference) {
    const auto pieces = Split(reference, "#");
    if (pieces.size() != 2) return false;
    if (!idsByFile.contains(pieces[0])) {
      const Path other = file.parent_path() / pieces[0];
      // A reference may reach a file beside this one, such as "fish.svg#tail", but no other
      // folder.
      if (Path(pieces[0]).has_parent_path() || !is_regular_file(other)) return false;
      idsByFile[pieces[0]] = IdsOf(Parse(other));
    }
    return idsByFile[pieces[0]].contains(std::string(pieces[1]));
  };
  ForEachElement(*xmlDocGetRootElement(document.get()), [&](const xmlNode& element) {
    if (Text(element.name) == "feDropShadow") {
      Fail(element, "feDropShadow makes the element vanish: use feGaussianBlur");
    }
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
      const std::string_view reference = ReferenceOf(*attribute);
      if (!reference.empty() && !exists(reference)) {
        Fail(element, fmt::format("\"{}\" is not in this file or its folder", reference));
      }
    }
  });
}

// Empty when the attribute is absent.
std::vector<float> Numbers(const xmlNode& root, std::string_view name, std::size_t count) {
  std::string text(Attribute(root, name));
  // Commas and spaces both separate numbers, so "0,0 64,64" reads as four. Two separators in a row
  // leave an empty word, which is passed over.
  std::ranges::replace(text, ',', ' ');
  const DataNode place{.place = PlaceOf(root)};
  std::vector<float> numbers;
  for (const std::string_view word : Split(text, " ")) {
    if (!word.empty()) numbers.push_back(place.ToNumber(word));
  }
  if (!numbers.empty() && numbers.size() != count) {
    Fail(root, fmt::format("{} takes {} numbers", name, count));
  }
  return numbers;
}

void ReadAttributes(const xmlNode& root, SvgHeader& header) {
  const auto view = Numbers(root, "viewBox", 4);
  if (view.empty() || view[2] <= 0 || view[3] <= 0) Fail(root, "the picture needs a viewBox");
  // The viewBox gives a corner and a size, but the box takes two corners: "10 20 100 50" becomes
  // (10, 20) and (110, 70).
  header.viewBox = {{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}};

  const auto pivot = Numbers(root, "data-pivot", 2);
  header.pivot = pivot.empty() ? header.viewBox.Centre() : Vec2{pivot[0], pivot[1]};

  if (const auto slice = Numbers(root, "data-slice", 4); !slice.empty()) {
    // The first and third borders share the width, the second and fourth the height. In a picture
    // 100 wide, 60 and 50 together are refused.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > view[2] ||
        slice[1] + slice[3] > view[3]) {
      Fail(root, "the borders of data-slice do not fit into the picture");
    }
    header.slice = {slice[0], slice[1], slice[2], slice[3]};
  }
  if (const auto scale = Numbers(root, "data-scale", 1); !scale.empty()) {
    if (scale[0] <= 0) Fail(root, "data-scale must be above 0");
    header.scale = scale[0];
  }
}

// Looks at direct children alone, so a group inside another is not a part. A stray shape is just
// noted, the first one with its place, because only rigs refuse it.
void ReadGroups(xmlNode& root, SvgHeader& header) {
  for (xmlNode* child = xmlFirstElementChild(&root); child; child = xmlNextElementSibling(child)) {
    const std::string_view id = Attribute(*child, "id");
    if (Text(child->name) == "g" && !id.empty()) {
      header.groups.emplace_back(id);
    } else if (header.strayShape.empty() && std::ranges::count(kShapes, Text(child->name)) > 0) {
      header.strayShape = PlaceOf(*child);
    }
  }
}

}  // namespace

SvgHeader SvgHeader::Read(const Path& file) {
  const Document document = Parse(file);
  xmlNode& root = *xmlDocGetRootElement(document.get());
  SvgHeader header;
  ReadAttributes(root, header);
  ReadGroups(root, header);
  CheckElements(file, document);
  return header;
}

}  // namespace mirt::bake
