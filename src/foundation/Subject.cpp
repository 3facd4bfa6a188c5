#include "foundation/Subject.h"

#include <algorithm>

void Subject::AddObserver(Observer* observer) {
    m_observers.push_back(observer);
}

void Subject::DelObserver(Observer* observer) {
    if (auto found = std::ranges::find(m_observers, observer); found != m_observers.end()) m_observers.erase(found);
}

void Subject::NotifyObserver(int first, int second) {
    // Walks a copy, since an observer may change the list; one that has left meanwhile is not told.
    for (Observer* observer : std::vector(m_observers)) {
        if (observer && std::ranges::count(m_observers, observer) > 0) observer->OnNotify(first, second);
    }
}
