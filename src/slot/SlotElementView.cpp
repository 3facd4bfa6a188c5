/*
 * Chains three strip movements into one spin, each leg starting the next from its completion
 * callback, so halting the strips also breaks the chain.
 */
#include "slot/SlotElementView.h"

#include <utility>

#include "slot/SlotElement.h"

CSlotElementView* CSlotElementView::create() {
    return engine::create<CSlotElementView>();
}

bool CSlotElementView::init() {
    if (!Node::init()) return false;
    m_element1 = CSlotElement::create();
    m_element2 = CSlotElement::create();
    addChild(m_element1);
    addChild(m_element2);
    m_element2->setVisible(false);
    return true;
}

void CSlotElementView::start(const std::string& letter, std::function<void()> done) {
    m_element1->start(true, [this, letter, done = std::move(done)] {
        // The first strip has parked itself hidden by now; `turnToWhich` shows it again for the
        // last leg.
        m_element2->start(false, [this, letter, done] { m_element1->turnToWhich(letter, done); });
    });
}

void CSlotElementView::stop() {
    m_element1->stop();
    m_element2->stop();
}
