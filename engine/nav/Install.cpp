/*
 * Makes path-finding available to an App and its content. InstallNav adds the Navigation service,
 * then names the fields and methods of the two components in the ComponentRegistry, and last adds
 * range checks for their numbers to the ContentCheckers. The checks read a template's JSON and
 * append to the error list; they change no value.
 */
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/object/App.h"

namespace pt {

namespace {

// A number field of a component that must be above (or at least) a bound;
// types are checked by the fields themselves.
struct Bound {
  const char* field;
  // Keep this a whole number: the message casts it to int, so 0.5 would be shown as 0.
  double least;
  bool strictly;
};

ContentCheckers::ComponentCheck CheckBounds(std::vector<Bound> bounds) {
  // The bounds are captured by value, since the parameter is gone by the time the check runs.
  return [bounds](App&, const TemplateNode&, const TemplateComponent& c, std::vector<ContentError>& errors) {
    for (const Bound& b : bounds) {
      auto it = c.fields.find(b.field);
      // A field that is left out, or is not a number, gets no error here.
      if (it == c.fields.end() || !it->is_number()) continue;
      double v = it->get<double>();
      // With a least of 0, a width of 0 fails the strict test (0 > 0) and is reported as "must be
      // above 0 (it is 0)", while a searchBudget of 0 passes (0 >= 0).
      if (b.strictly ? v > b.least : v >= b.least) continue;
      errors.push_back({c.file, JsonPathJoin(c.jsonPath, b.field),
                        std::string("must be ") + (b.strictly ? "above " : "at least ") +
                            std::to_string(static_cast<int>(b.least)) + " (it is " + it->dump() + ")"});
    }
  };
}

}  // namespace

void InstallNav(App& app) {
  app.AddService<Navigation>(app);
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<GridGraph>("GridGraph")
      .Field("origin", &GridGraph::origin)
      .Field("width", &GridGraph::width)
      .Field("height", &GridGraph::height)
      .Field("cellSize", &GridGraph::cellSize)
      .Field("obstacleMask", &GridGraph::obstacleMask)
      .Field("collisionSize", &GridGraph::collisionSize)
      .Field("snapDistance", &GridGraph::snapDistance)
      .Field("searchBudget", &GridGraph::searchBudget)
      .Method("Scan", &GridGraph::Scan);
  reg.Register<PathAgent>("PathAgent")
      .Field("graph", &PathAgent::graph)
      .Field("destination", &PathAgent::destination)
      .Field("isStopped", &PathAgent::isStopped)
      .Field("maxSpeed", &PathAgent::maxSpeed)
      .Field("repathRate", &PathAgent::repathRate)
      .Field("endReachedDistance", &PathAgent::endReachedDistance)
      .Field("smoothPath", &PathAgent::smoothPath)
      .Method("SearchPath", &PathAgent::SearchPath);

  // Added only when absent: a second service of the same type would take over the App's index
  // entry and hide the checks already added to the first.
  if (!app.TryService<ContentCheckers>()) app.AddService<ContentCheckers>();
  auto& checkers = app.GetService<ContentCheckers>();
  checkers.AddComponentCheck("GridGraph", CheckBounds({{"width", 0, true},
                                                       {"height", 0, true},
                                                       {"cellSize", 0, true},
                                                       {"collisionSize", 0, true},
                                                       {"snapDistance", 0, false},
                                                       {"searchBudget", 0, false}}));
  // Zero is a working value for all three; a repathRate of 0, for one, searches every frame.
  checkers.AddComponentCheck("PathAgent", CheckBounds({{"maxSpeed", 0, false},
                                                       {"repathRate", 0, false},
                                                       {"endReachedDistance", 0, false}}));
}

}  // namespace pt
