/*
 * Checks the shape catalogue that is built from table rows and UI components, and the pieces it
 * hands out. BuildCatalog() returns how many rows it refused, while ids(), GetPrototype() and
 * refusals() show what was kept and why the rest was not. Two of the tests change what the
 * catalogue reads from, one through another resource source and one through the package registry,
 * and they clean up at their end.
 */
#include "board/ShapeCatalog.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BoardNames.h"
#include "board/ShapeResources.h"
#include "data/tables/ShapeTable.h"
#include "ui/Package.h"

namespace {

class Catalog : public boardtest::BoardTest {};

TEST_F(Catalog, EveryShippedShapeIsBuiltFromItsComponent) {
    board::ShapeCatalog catalog;
    EXPECT_EQ(catalog.BuildCatalog(), 0);
    const auto& rows = data::ShapeTable::Instance().All();
    ASSERT_EQ(catalog.ids().size(), rows.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.resName);
        const board::ShapePiece* p = catalog.GetPrototype(row.id);
        ASSERT_NE(p, nullptr);
        // The table carries its own cell count, so a component with a cell too many or too few
        // fails here.
        EXPECT_EQ(p->cellCount(), row.num);
        EXPECT_GE(row.num, 1);
        EXPECT_LE(row.num, 9);
        EXPECT_GT(row.weight, 0);
        std::string error;
        EXPECT_NE(ui::componentDescription("ui://Main/" + row.resName, error), nullptr) << error;
    }
    EXPECT_EQ(catalog.GetPrototype(board::kSuperShapeId), nullptr) << "id 10 has no row";
    for (int id = 1; id <= 3; ++id) {
        ASSERT_NE(catalog.GetPrototype(id), nullptr);
        EXPECT_LE(catalog.GetPrototype(id)->cellCount(), 2) << "ids 1 to 3 are the small shapes";
    }
    // The super shape has no table row, so its cells are read straight from the component, which
    // must hold at least one.
    auto super = board::shapeResources().cellOffsets(board::kMainPackage, board::kSuperShapeRes);
    ASSERT_TRUE(super);
    EXPECT_FALSE(super->empty());
}

// Serves offsets from a map, so rows can be tested without components; an unknown name gives no
// value and leaves the error text unset.
struct InlineShapes : board::IShapeResources {
    std::map<std::string, std::vector<board::Vec2f>> shapes;
    std::optional<std::vector<board::Vec2f>> cellOffsets(const std::string&, const std::string& res,
                                                         std::string*) override {
        auto it = shapes.find(res);
        if (it == shapes.end())
            return std::nullopt;
        return it->second;
    }
};

TEST_F(Catalog, RefusesDuplicatesHalfOffsetsAndMissingShapes) {
    InlineShapes shapes;
    shapes.shapes["A"] = {{0, 0}, {1, 0}};
    shapes.shapes["Half"] = {{0, 0}, {0.5f, 1}};
    // The source is installed by pointer, so the previous one has to return before `shapes` goes
    // out of scope.
    auto* previous = board::installShapeResources(&shapes);
    std::vector<data::ShapeData> rows(4);
    rows[0].id = 1, rows[0].resName = "A";
    rows[1].id = 1, rows[1].resName = "A";
    rows[2].id = 2, rows[2].resName = "Half";
    rows[3].id = 3, rows[3].resName = "Missing";
    board::ShapeCatalog catalog;
    // Only the first row is kept: the second repeats id 1, the third has an x offset of 0.5 and
    // the fourth finds no shape, which makes 3 refusals.
    EXPECT_EQ(catalog.BuildCatalog(rows), 3);
    EXPECT_EQ(catalog.ids(), std::vector<int>{1});
    board::installShapeResources(previous);
}

TEST_F(Catalog, ABrokenShapeComponentIsRefusedNamingItsField) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: no component at all
        const char* inRefusal;
    };
    const Case cases[] = {
        {"data as a number",
         R"({"width": 1, "height": 1, "children": [{"name": "cell00", "kind": "graph", "data": 5}]})",
         "children[0] 'cell00': field 'data' must be a text"},
        {"name as a number",
         R"({"width": 1, "height": 1, "children": [{"name": 7, "kind": "graph", "data": "0,0"}]})",
         "field 'name' must be a text"},
        {"children as an object", R"({"width": 1, "height": 1, "children": {}})",
         "field 'children' must be a list"},
        {"truncated", R"({"width": 1, "height": 1, "children": [{"name": "cel)", "not valid JSON"},
        {"cell data without two numbers",
         R"({"width": 1, "height": 1, "children": [{"name": "cell00", "kind": "graph", "data": "3"}]})",
         "child 'cell00': field 'data' must be two numbers"},
        {"no component", nullptr, "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same address, so a component left from the case before would hide the
        // "no component" refusal.
        ui::clearPackages();
        if (c.json)
            ui::addComponentSource("ui://Main/Broken", c.json);
        std::vector<data::ShapeData> rows(1);
        rows[0].id = 4, rows[0].resName = "Broken";
        board::ShapeCatalog catalog;
        EXPECT_EQ(catalog.BuildCatalog(rows), 1);
        ASSERT_EQ(catalog.refusals().size(), 1u);
        const std::string& why = catalog.refusals()[0];
        // The message must name the shape, its component address and the cause, so that a broken
        // component can be found from it.
        EXPECT_NE(why.find("shape 4 (Broken)"), std::string::npos) << why;
        EXPECT_NE(why.find("ui://Main/Broken"), std::string::npos) << why;
        EXPECT_NE(why.find(c.inRefusal), std::string::npos) << why;
    }
    ui::clearPackages();
}

TEST(CellData, Parsing) {
    struct Case {
        const char* text;
        std::optional<board::Vec2f> expected;
    };
    // A part that is no number reads as 0, so "x,4" gives {0, 4}, but text without two parts gives
    // no value.
    const Case cases[] = {{"1,2", board::Vec2f{1, 2}},
                          {"-3,0", board::Vec2f{-3, 0}},
                          {"x,4", board::Vec2f{0, 4}},
                          {"7", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(board::parseCellData(c.text), c.expected);
    }
    EXPECT_TRUE(board::isCellName("cell07"));
    EXPECT_FALSE(board::isCellName("cell7"));
    EXPECT_FALSE(board::isCellName("shadow"));
}

TEST_F(Catalog, RotationRecomputesFromTheBaseOffsets) {
    auto p = boardtest::piece({{0, 0}, {1, 0}, {2, 1}});
    struct Step {
        int by;
        board::Vec2f second;
    };
    // The expected offsets follow the running angle, 90, 180, 0, 270 and 360. A quarter turn takes
    // (x, y) to (-y, x), so {1, 0} becomes {0, 1} and then {-1, 0}.
    const Step steps[] = {
        {90, {0, 1}}, {90, {-1, 0}}, {-180, {1, 0}}, {270, {0, -1}}, {90, {1, 0}}};
    for (const Step& s : steps) {
        p->RotateBy(s.by);
        SCOPED_TRACE(p->rotation());
        EXPECT_EQ(p->cells()[1].offset, s.second);
    }
    // The angle is back at a full turn, and the exact comparison would show any error carried from
    // turn to turn.
    for (int i = 0; i < 4; ++i)
        p->RotateBy(90);
    for (const auto& c : p->cells())
        EXPECT_EQ(c.offset, c.baseOffset);
}

TEST_F(Catalog, GemCellIsChosenOnceAndKept) {
    auto fixed = board::ShapePiece::FromOffsets(4, {{0, 0}, {1, 0}, {2, 0}}, "", 3, 2);
    EXPECT_EQ(fixed->cells()[2].gemId, 3);
    EXPECT_EQ(fixed->cells()[0].gemId, 0);
    EXPECT_EQ(fixed->ToShapeState().gemShowPos, 2);
    auto drawn = board::ShapePiece::FromOffsets(4, {{0, 0}, {1, 0}, {2, 0}}, "", 3, -1);
    // With -1 the piece picks the cell itself, so the test asks for the index; a negative one must
    // stop here, before the cast turns it into a huge index.
    ASSERT_GE(drawn->gemShowPos(), 0);
    EXPECT_EQ(drawn->cells()[static_cast<std::size_t>(drawn->gemShowPos())].gemId, 3);
    // Gem 0 means no gem, so the -1 must not lead to a marked cell.
    auto none = board::ShapePiece::FromOffsets(4, {{0, 0}, {1, 0}}, "", 0, -1);
    for (const auto& c : none->cells())
        EXPECT_EQ(c.gemId, 0);
    none->DisposePiece();
    none->DisposePiece();
    EXPECT_TRUE(none->isDisposed());
}

}  // namespace
