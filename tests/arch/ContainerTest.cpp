/*
 * Checks that a container initialises its members by kind (utilities, models, systems), keeps the
 * order of addition within a kind, and destroys them in reverse. The member types append their
 * names to a vector reached through gLog, which a test must point at a live vector before initAll
 * and until the container is gone.
 */
#include "arch/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* gLog = nullptr;

struct Storage : arch::IUtility {
    void init() override { gLog->push_back("storage"); }
};
struct ModelA : arch::IModel {
    void init() override { gLog->push_back("modelA"); }
    ~ModelA() override { gLog->push_back("~modelA"); }
};
struct ModelB : arch::IModel {
    void init() override { gLog->push_back("modelB"); }
    ~ModelB() override { gLog->push_back("~modelB"); }
};
struct SystemA : arch::ISystem {
    void init() override { gLog->push_back("systemA"); }
};

TEST(Container, InitialisesUtilitiesThenModelsThenSystemsInAdditionOrder) {
    std::vector<std::string> log;
    gLog = &log;
    {
        arch::Container c;
        c.add(std::make_unique<SystemA>());
        c.add(std::make_unique<ModelB>());
        c.add(std::make_unique<Storage>());
        c.add(std::make_unique<ModelA>());
        c.initAll();
        c.initAll();  // a second call initialises nothing again
        // systemA was added first yet logs last; modelB precedes modelA because it was added
        // earlier.
        EXPECT_EQ(log, (std::vector<std::string>{"storage", "modelB", "modelA", "systemA"}));
        EXPECT_NE(c.find<ModelA>(), nullptr);
        EXPECT_EQ(&c.get<ModelB>(), c.find<ModelB>());
        // Drops the init entries, so the check after the scope sees destructor entries only.
        log.clear();
    }
    // Destroyed in reverse order of addition.
    EXPECT_EQ(log, (std::vector<std::string>{"~modelA", "~modelB"}));
    gLog = nullptr;
}

TEST(Container, FindAnswersNullForAnAbsentMember) {
    arch::Container c;
    EXPECT_EQ(c.find<ModelA>(), nullptr);
}

}  // namespace
