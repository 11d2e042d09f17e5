#include "engine/content/Content.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/object/App.h"

namespace pt {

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
}

}  // namespace pt
