-- ============================================================================
-- PURCHASE RETURN TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Retur pembelian (Purchase Return) ke supplier untuk barang
--              rusak, cacat atau salah kirim yang sudah diterima: header
--              berisi penerimaan asal, gudang, alasan, cara penyelesaian
--              (debit note, refund atau barang pengganti) dan nilai retur;
--              item berisi produk, qty, harga beli dan batch.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel purchase_return dan
--              purchase_return_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master warehouse, product dan uom serta template
-- goods_receipt harus sudah ada sebelum script ini dijalankan; purchase_return
-- dibuat sebelum purchase_return_item. Urutan insert: header purchase_return
-- lebih dulu, lalu barisnya.
--
-- Menghapus purchase_return ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Penerimaan, gudang, produk dan satuan yang sudah
-- dipakai retur tidak bisa dihapus (RESTRICT). Supplier dan PO tidak disimpan
-- di sini: keduanya diambil lewat goods_receipt.purchase_order_id, sehingga
-- retur selalu merujuk ke barang yang benar-benar pernah diterima.
--
-- Relasi purchase_return:
--   goods_receipt_id → goods_receipt.goods_receipt_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi purchase_return_item:
--   purchase_return_id → purchase_return.purchase_return_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS purchase_return_item CASCADE;
DROP TABLE IF EXISTS purchase_return CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: purchase_return (HEADER)
-- Description: Header retur pembelian atas satu penerimaan barang
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_return (
    purchase_return_id VARCHAR(36) PRIMARY KEY,
    return_number      VARCHAR(20) NOT NULL,
    return_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    goods_receipt_id   VARCHAR(36) NOT NULL,
    warehouse_id       VARCHAR(36) NOT NULL,
    return_reason      VARCHAR(20) NOT NULL,
    settlement_method  VARCHAR(20) NOT NULL DEFAULT 'debit_note',
    subtotal           NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    status             VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_purchase_return_number UNIQUE (return_number),
    CONSTRAINT chk_purchase_return_return_reason CHECK (return_reason IN ('damaged', 'defective', 'wrong_item', 'over_delivery', 'expired', 'other')),
    CONSTRAINT chk_purchase_return_settlement_method CHECK (settlement_method IN ('debit_note', 'refund', 'replacement')),
    CONSTRAINT chk_purchase_return_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_purchase_return_status CHECK (status IN ('draft', 'approved', 'shipped', 'completed', 'cancelled')),

    CONSTRAINT fk_purchase_return_goods_receipt FOREIGN KEY (goods_receipt_id)
        REFERENCES goods_receipt(goods_receipt_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_return_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_return_goods_receipt ON purchase_return(goods_receipt_id);
CREATE INDEX idx_purchase_return_warehouse ON purchase_return(warehouse_id);
CREATE INDEX idx_purchase_return_date ON purchase_return(return_date);
CREATE INDEX idx_purchase_return_status ON purchase_return(status);

-- ----------------------------------------------------------------------------
-- Table: purchase_return_item (DETAIL)
-- Description: Barang yang dikembalikan ke supplier dalam satu retur
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_return_item (
    purchase_return_item_id VARCHAR(36) PRIMARY KEY,
    purchase_return_id      VARCHAR(36) NOT NULL,
    line_no                 INTEGER NOT NULL,
    product_id              VARCHAR(36) NOT NULL,
    quantity                NUMERIC(15,2) NOT NULL,
    uom_id                  VARCHAR(36) NOT NULL,
    conversion_factor       NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_price              NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total              NUMERIC(15,2) NOT NULL DEFAULT 0,
    batch_number            VARCHAR(50),
    notes                   VARCHAR(255),
    created_at              TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by              VARCHAR(70),
    updated_at              TIMESTAMP,
    updated_by              VARCHAR(70),

    CONSTRAINT uq_purchase_return_item_line UNIQUE (purchase_return_id, line_no),
    CONSTRAINT chk_purchase_return_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_purchase_return_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_purchase_return_item_conversion_factor CHECK (conversion_factor > 0),
    CONSTRAINT chk_purchase_return_item_unit_price CHECK (unit_price >= 0),

    CONSTRAINT fk_purchase_return_item_header FOREIGN KEY (purchase_return_id)
        REFERENCES purchase_return(purchase_return_id) ON DELETE CASCADE,
    CONSTRAINT fk_purchase_return_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_return_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_return_item_product ON purchase_return_item(product_id);
CREATE INDEX idx_purchase_return_item_uom ON purchase_return_item(uom_id);
CREATE INDEX idx_purchase_return_item_batch ON purchase_return_item(batch_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama purchase_return:
--   return_number     : nomor retur, format PRT-YYYYMM-NNNN, unik; dicetak di
--                       surat jalan retur yang menyertai barang
--   goods_receipt_id  : penerimaan asal barang; satu retur hanya untuk satu
--                       penerimaan
--   warehouse_id      : gudang asal barang yang dikembalikan
--   return_reason     : damaged (rusak), defective (cacat produksi),
--                       wrong_item (salah kirim), over_delivery (lebih kirim),
--                       expired (kedaluwarsa), other
--   settlement_method : debit_note (mengurangi utang), refund (supplier
--                       mengembalikan uang) atau replacement (barang
--                       pengganti)
--   subtotal          : jumlah line_total semua item
--   tax_amount        : PPN atas subtotal dengan kode pajak faktur supplier
--                       (PPN12: 12% x DPP 11/12, sama dengan 11% subtotal)
--   total_amount      : subtotal + tax_amount; nilai debit note atau refund
--
-- Penjelasan kolom utama purchase_return_item:
--   quantity, uom_id  : jumlah dan satuan yang dikembalikan, dalam satuan
--                       penerimaan
--   conversion_factor : isi satu uom_id dalam satuan dasar produk, sama dengan
--                       baris penerimaan asalnya (BOX pulpen = 12); stok
--                       berkurang quantity x conversion_factor
--   unit_price        : harga beli neto per satuan (unit_cost di
--                       goods_receipt_item)
--   line_total        : quantity x unit_price
--   batch_number      : batch yang dikembalikan, agar supplier bisa menelusuri
--                       cacatnya
--   notes             : uraian kerusakan per barang, misalnya hasil pengecekan
--                       QC
--
-- Status workflow (header):
--   draft     → dicatat setelah kerusakan ditemukan; item dan qty boleh diubah
--   approved  → supplier menyetujui retur (nomor RMA supplier dicatat di
--               notes)
--   shipped   → barang keluar gudang menuju supplier; stok berkurang
--   completed → penyelesaian selesai: debit note dibukukan ke faktur supplier,
--               refund diterima, atau barang pengganti diterima
--   cancelled → dibatalkan sebelum barang dikirim
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   goods_receipt : GRN-202605-0001, GRN-202605-0002 (dari template
--                   goods_receipt)
--   warehouse     : WH-JKT-01
--   product       : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001
--   uom           : PCS, BOX
--
-- Tabel referensi contoh data (purchase_return):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+-------------+-----------------+---------------+-------------------+-----------+------------+--------------+-----------+
-- | return_number   | return_date | goods_receipt   | return_reason | settlement_method | subtotal  | tax_amount | total_amount | status    |
-- +-----------------+-------------+-----------------+---------------+-------------------+-----------+------------+--------------+-----------+
-- | PRT-202605-0001 | 2026-05-14  | GRN-202605-0001 | damaged       | replacement       | 600000.00 |   66000.00 |    666000.00 | completed |
-- | PRT-202605-0002 | 2026-05-16  | GRN-202605-0002 | defective     | debit_note        | 420000.00 |   46200.00 |    466200.00 | completed |
-- | PRT-202605-0003 | 2026-05-21  | GRN-202605-0001 | wrong_item    | replacement       | 170000.00 |   18700.00 |    188700.00 | shipped   |
-- | PRT-202605-0004 | 2026-05-26  | GRN-202605-0002 | defective     | debit_note        | 140000.00 |   15400.00 |    155400.00 | draft     |
-- +-----------------+-------------+-----------------+---------------+-------------------+-----------+------------+--------------+-----------+
--
-- Keempat retur keluar dari warehouse WH-JKT-01.
--
-- Tabel referensi contoh data (purchase_return_item):
--
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+------------+--------------+
-- | purchase_return | line_no | product      | quantity | uom | conversion_factor | unit_price | line_total | batch_number |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+------------+--------------+
-- | PRT-202605-0001 |       1 | SKU-ATK-0001 |     3.00 | BOX |            1.0000 |  200000.00 |  600000.00 | (kosong)     |
-- | PRT-202605-0002 |       1 | SKU-ELK-0001 |     3.00 | PCS |            1.0000 |  140000.00 |  420000.00 | ES-MW-2604   |
-- | PRT-202605-0003 |       1 | SKU-ATK-0002 |     2.00 | BOX |           12.0000 |   85000.00 |  170000.00 | (kosong)     |
-- | PRT-202605-0004 |       1 | SKU-ELK-0001 |     1.00 | PCS |            1.0000 |  140000.00 |  140000.00 | ES-MW-2604   |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+------------+--------------+
--
-- Alur dokumen: kerusakan kertas PRT-202605-0001 ditemukan tiga hari setelah
-- GRN-202605-0001 diposting; supplier mengganti 3 BOX dan barang pengganti
-- dicatat sebagai penerimaan baru atas PO-202605-0001 tanpa baris PO. Debit
-- note PRT-202605-0002 (466200.00) tercatat di purchase_invoice.debit_amount
-- PINV-202605-0002. PRT-202605-0003 mengembalikan 2 BOX pulpen yang salah
-- kirim: stok berkurang 2.00 x 12.0000 = 24 PCS saat shipped.
--
-- Perhitungan PRT-202605-0002: 3 x 140000.00 = 420000.00; DPP 420000.00 x 11
-- / 12 = 385000.00; PPN 12% = 46200.00; total_amount = 466200.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi setiap kali item berubah, dengan tarif PPN
--    faktur supplier.
-- 2. Qty retur per produk tidak boleh melebihi qty yang masuk stok di
--    penerimaan asal (received - rejected) dikurangi retur sebelumnya; aturan
--    lintas tabel ini divalidasi di aplikasi.
-- 3. Stok berkurang saat status shipped. Barang yang ditolak saat penerimaan
--    (rejected_quantity) tidak pernah masuk stok, jadi tidak perlu
--    purchase_return.
-- 4. Saat completed dengan debit_note, aplikasi menambah
--    purchase_invoice.debit_amount faktur supplier yang terkait dan membuat
--    jurnal: debit 2-1100 Utang Usaha, kredit 1-1400 Persediaan Barang dan
--    1-1500 PPN Masukan.
-- 5. Hapus purchase_return hanya selama draft; item ikut terhapus karena
--    fk_purchase_return_item_header memakai ON DELETE CASCADE. Setelah
--    approved, batalkan dengan status cancelled.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
