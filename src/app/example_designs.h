// The example motors that come with the program (the design files of examples/designs, built
// into the program) and the seeding of a new design database with them, so that a newcomer
// finds finished designs in the data manager instead of typing some forty boxes.
#pragma once
#include <QString>
#include <string>
#include <vector>

namespace veltrano {

class DesignDatabase;

struct ExampleDesign {
  QString name;      // the file name without ".design"
  std::string text;  // the design file's text
};

// The example designs built into the program, in file-name order.
std::vector<ExampleDesign> BuiltInExampleDesigns();

// Computes each example whole, as its quick design leaves it once its windings have settled
// (the wizard typed from the file and its Next, the winding window's fields, two quick designs:
// RunSettledQuickDesign), in a scratch folder with no one asked anything, and appends its record
// (both windings, the capacitors, the whole sheet), the file's description as the record's
// comment. A reload of the record and one quick design give its sheet again. An example the
// intake refuses or the database does not take is left out. Returns how many were stored.
int StoreExampleDesigns(DesignDatabase& database, const std::vector<ExampleDesign>& examples);

// At start-up: when the database file does not exist yet, makes it with the built-in examples
// as its first records. An existing file is never touched.
void SeedNewDesignDatabase(DesignDatabase& database);

}  // namespace veltrano
